#include "render/texts.h"

namespace petrica {
namespace {

constexpr TextEntry kTexts[] = {
    // The title menus.
    {"title.start", "ゲームスタート", "Start Game"},
    {"title.how_to_play", "あそびかた", "How to Play"},
    {"title.options", "オプション", "Options"},
    {"title.quit", "おしまい", "Quit"},
    {"title.credit_line", "みんなで楽しく遊んでね！ ペトリカ制作チーム", "Have fun, everyone!  The Petrica team"},
    {"difficulty.ask", "難易度を選択してください。", "Choose a difficulty."},
    {"difficulty.easy", "やさしい", "Easy"},
    {"difficulty.normal", "ふつう", "Normal"},
    {"difficulty.hard", "むずかしい", "Hard"},
    {"difficulty.easy_1", "敵は少ない、アイテム入手はかんたん。", "Few enemies, and items are easy to get."},
    {"difficulty.easy_2", "ボスは弱い。初心者向け。", "Weak bosses. For beginners."},
    {"difficulty.normal_1", "敵は普通、アイテム入手は普通レベル。", "Some enemies, and items take some work."},
    {"difficulty.normal_2", "中級者向け。", "For players with some practice."},
    {"difficulty.hard_1", "敵は最多、アイテム入手は困難。", "The most enemies; items are hard to get."},
    {"difficulty.hard_2", "ボスは強い。上級者向け。", "Strong bosses. For experts."},
    {"difficulty.stages", "全20ステージ(ボス面4ステージ)。", "20 stages (4 of them boss stages)."},
    {"difficulty.back", "タイトルへ戻ります。", "Back to the title."},
    {"menu.back", "もどる", "Back"},
    {"menu.yes", "はい", "Yes"},
    {"menu.no", "いいえ", "No"},
    {"continue.continue", "つづきから", "Continue"},
    {"continue.new", "はじめから", "New Game"},
    {"erase.ask", "セーブデータが残ってます。消去していいですか？", "There is saved progress. Erase it?"},
    {"options.music", "音楽", "Music"},
    {"options.effects", "効果音", "Sound"},
    {"options.fps", "FPS表示", "Show FPS"},
    {"options.quality", "テクスチャ画質", "Textures"},
    {"options.off", "オフ", "Off"},
    {"options.on", "オン", "On"},
    {"options.low", "低画質", "Low"},
    {"options.high", "高画質", "High"},
    // The stage select.
    {"select.ask", "ステージを選択してください。", "Choose a stage."},
    {"select.keyboard_hint", "カーソルキーでステージ選択、TABキーで戻る", "Arrows: choose a stage   Tab: back"},
    {"select.pad_hint", "十字ボタンでステージ選択、ボタン2で戻る", "D-pad: choose a stage   Button 2: back"},
    {"select.current", "現在の挑戦中のステージ", "Stage to play next"},
    {"select.all_cleared", "全ステージクリア済み", "Every stage cleared"},
    {"select.locked", "このステージはまだ選べません。", "This stage is still locked."},
    {"select.cleared_mark", "クリア", "Clear"},
    {"select.current_mark", "挑戦中", "Next"},
    {"select.locked_mark", "ロック", "Locked"},
    {"replay.cleared", "このステージはクリア済みです。", "You have cleared this stage."},
    {"replay.play", "現在選択したステージをプレイするこになります。", "It will be played again as chosen,"},
    {"replay.not_saved", "セーブデータは記録されません。", "and your progress will not be saved."},
    {"replay.ok", "よろしいですか？", "Play it?"},
    // Over a stage.
    {"pause.keyboard_title", "Tキーでタイトル画面", "T: back to the title"},
    {"pause.pad_title", "ボタン5でタイトル画面", "Button 5: back to the title"},
    {"continue.ask", "コンティニューするかい？", "Continue?"},
    {"loading", "読み込み中...", "Loading..."},
    // The settings screen.
    {"settings.title", "設定", "Settings"},
    {"settings.language", "言語", "Language"},
    {"settings.music_volume", "音楽の音量", "Music volume"},
    {"settings.effects_volume", "効果音の音量", "Sound volume"},
    {"settings.keyboard", "キーボード操作", "Keyboard controls"},
    {"settings.controller", "コントローラー操作", "Controller buttons"},
    {"settings.scaling", "拡大", "Scaling"},
    {"settings.focus_pause", "ウィンドウが隠れたら一時停止", "Pause in the background"},
    {"settings.startup", "起動時の質問", "Start-up questions"},
    {"settings.ask", "毎回きく", "Ask every time"},
    {"settings.remember", "答えを覚える", "Remember"},
    {"settings.auto", "自動", "Auto"},
    {"settings.sharp", "くっきり", "Sharp"},
    {"settings.fill", "画面いっぱい", "Fill"},
    {"settings.open", "→", ">"},
    {"settings.defaults", "初期設定に戻す", "Restore defaults"},
    {"settings.defaults_done", "キーを初期設定に戻しました", "The game's own keys are back."},
    {"settings.cancelled", "やめました", "Cancelled."},
    {"action.left", "左", "Left"},
    {"action.right", "右", "Right"},
    {"action.up", "上", "Up"},
    {"action.down", "下", "Down"},
    {"action.jump", "ジャンプ", "Jump"},
    {"action.fire", "ファイア", "Fire"},
    {"action.pause", "ポーズ", "Pause"},
    {"action.title", "タイトルへ", "To the title"},
    {"action.confirm", "決定", "Confirm"},
    {"action.jump_confirm", "ジャンプ・決定", "Jump, confirm"},
    {"action.fire_back", "ファイア・もどる", "Fire, back"},
};

}  // namespace

std::span<const TextEntry> text_table() { return kTexts; }

std::string_view localized(const Game& game, std::string_view ja) {
  if (game.settings.language != Language::en) return ja;
  for (const TextEntry& t : kTexts) {
    if (ja == t.ja) return t.en;
  }
  return ja;
}

}  // namespace petrica
