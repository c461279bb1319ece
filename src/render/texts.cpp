/*
 * Holds the game's wording in one table, each row an id, the Japanese text and the English text,
 * with the functions that look it up. Japanese wording is what callers pass around; localized
 * turns it into English by matching the whole string, and localized_lines does the same line by
 * line. Code that has only an id gets the Japanese wording from text_wording first. The stage
 * label and the numbered button names are built at run time, so they are put together per language
 * instead of looked up. is_japanese_text serves the choice of font, judging a string by its
 * characters.
 */
#include "render/texts.h"

#include <string>

namespace petrica {
namespace {

// The Japanese column is the key for localized, so it must match byte for byte the wording callers
// pass; if one changes without the other, an English player sees the Japanese text. The scan stops
// at the first match, so two rows with the same Japanese text would both show the first row's
// English. A stage needs separate rows for title and name because parts of a string are not
// matched: "1-1 出発の始まり" is not found through "出発の始まり". No row holds a line break, so a message of
// several lines has to go through localized_lines.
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
    {"replay.play", "現在選択したステージをプレイするこになります。", "You will play the chosen stage again,"},
    {"replay.not_saved", "セーブデータは記録されません。", "but your progress will not be saved."},
    {"replay.ok", "よろしいですか？", "Is that OK?"},
    // Over a stage.
    {"pause.keyboard_title", "Tキーでタイトル画面", "T: back to the title"},
    {"pause.pad_title", "ボタン5でタイトル画面", "Button 5: back to the title"},
    {"continue.ask", "コンティニューするかい？", "Continue?"},
    {"loading", "読み込み中...", "Loading..."},
    {"hud.hp", "体力:", "HP:"},
    {"boss.mole", "巨大モグラ", "Giant Mole"},
    {"boss.urchin", "巨大ウニ", "Giant Sea Urchin"},
    {"boss.boar", "巨大イノシシ", "Giant Boar"},
    {"boss.witch", "超巨人魔女", "Super-Giant Witch"},
    // The stages: each one's title, and its name in the stage select.
    {"stage.1_1.title", "出発の始まり", "Setting Out"},
    {"stage.1_1.name", "1-1 出発の始まり", "1-1 Setting Out"},
    {"stage.1_2.title", "リフトでゴー！！", "Ride the Lifts!"},
    {"stage.1_2.name", "1-2 リフトでゴー！！", "1-2 Ride the Lifts!"},
    {"stage.1_3.title", "毒沼に気をつけろ！！", "Mind the Poison Swamp!"},
    {"stage.1_3.name", "1-3 毒沼に気をつけろ！！", "1-3 Mind the Poison Swamp!"},
    {"stage.1_4.title", "ハンマー投げてくる奴に気をつけろ！！", "Watch Out for Hammer Throwers!"},
    {"stage.1_4.name", "1-4 ハンマー投げてくる奴に気をつけろ！！", "1-4 Watch Out for Hammer Throwers!"},
    {"stage.1_5.title", "巨大モグラとの戦い", "Giant Mole Battle"},
    {"stage.1_5.name", "1-5(ボス) 巨大モグラとの戦い", "1-5 (Boss) Giant Mole Battle"},
    {"stage.2_1.title", "さあっ 海だ 泳ごう！！", "The Sea! Let's Swim!"},
    {"stage.2_1.name", "2-1 さあっ 海だ 泳ごう！！", "2-1 The Sea! Let's Swim!"},
    {"stage.2_2.title", "時間で消えるブロック", "Blocks That Vanish in Time"},
    {"stage.2_2.name", "2-2 時間で消えるブロック", "2-2 Blocks That Vanish in Time"},
    {"stage.2_3.title", "ファイヤーボールでさかなくんをガンガン倒せ！！", "Fireball Those Fish!"},
    {"stage.2_3.name", "2-3 ファイヤーボールでさかなくんをガンガン倒せ！！", "2-3 Fireball Those Fish!"},
    {"stage.2_4.title", "動く床に注意しよう！！", "Careful on Moving Floors!"},
    {"stage.2_4.name", "2-4 動く床に注意しよう！！", "2-4 Careful on Moving Floors!"},
    {"stage.2_5.title", "巨大ウニとの戦い", "Giant Sea Urchin Battle"},
    {"stage.2_5.name", "2-5(ボス) 巨大ウニとの戦い", "2-5 (Boss) Giant Sea Urchin Battle"},
    {"stage.3_1.title", "強風に注意せよ！！", "Beware the Strong Wind!"},
    {"stage.3_1.name", "3-1 強風に注意せよ！！", "3-1 Beware the Strong Wind!"},
    {"stage.3_2.title", "金メッキの塔", "The Gilded Tower"},
    {"stage.3_2.name", "3-2 金メッキの塔", "3-2 The Gilded Tower"},
    {"stage.3_3.title", "雲の上", "Above the Clouds"},
    {"stage.3_3.name", "3-3 雲の上", "3-3 Above the Clouds"},
    {"stage.3_4.title", "ゆうれいに当たらないようにゴールしよう！！", "Reach the Goal, Dodging the Ghosts!"},
    {"stage.3_4.name", "3-4 ゆうれいに当たらないようにゴールしよう！！", "3-4 Reach the Goal, Dodging the Ghosts!"},
    {"stage.3_5.title", "巨大イノシシとの戦い", "Giant Boar Battle"},
    {"stage.3_5.name", "3-5(ボス) 巨大イノシシとの戦い", "3-5 (Boss) Giant Boar Battle"},
    {"stage.4_1.title", "マグマに気をつけろ！！", "Mind the Magma!"},
    {"stage.4_1.name", "4-1 マグマに気をつけろ！！", "4-1 Mind the Magma!"},
    {"stage.4_2.title", "難関アスレチック", "The Hard Obstacle Course"},
    {"stage.4_2.name", "4-2 難関アスレチック", "4-2 The Hard Obstacle Course"},
    {"stage.4_3.title", "さてクイズだ！！魚が何匹いるのか数えよう！！", "Quiz Time! Count the Fish!"},
    {"stage.4_3.name", "4-3 さてクイズだ！！魚が何匹いるのか数えよう！！", "4-3 Quiz Time! Count the Fish!"},
    {"stage.4_4.title", "低重力！！\u3000宇宙ステージ", "Low Gravity! A Space Stage"},
    {"stage.4_4.name", "4-4 低重力！！\u3000宇宙ステージ", "4-4 Low Gravity! A Space Stage"},
    {"stage.4_5.title", "超巨人魔女との戦い", "Super-Giant Witch Battle"},
    {"stage.4_5.name", "4-5(ボス) 超巨人魔女との戦い", "4-5 (Boss) Super-Giant Witch Battle"},
    {"stage.test.title", "テストステージ", "Test Stage"},
    {"stage.demo.title", "デモ", "Demo"},
    // The settings screen.
    {"settings.title", "設定", "Settings"},
    {"settings.language", "言語", "Language"},
    {"settings.japanese", "日本語", "Japanese"},
    {"settings.english", "English", "English"},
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
    {"settings.pad_defaults_done", "ボタンを初期設定に戻しました", "The game's own buttons are back."},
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
    // The start-up questions, and what the game says before it starts.
    {"startup.ask_control", "操作方法を選択してください。", "How would you like to play?"},
    {"startup.yes_keyboard", "はいボタンはキーボード", "Yes: with the keyboard"},
    {"startup.no_controller", "いいえボタンはゲームコントローラー", "No: with a game controller"},
    {"startup.no_pad_found", "ゲームコントローラーを認識できませんでした。", "No game controller was found."},
    {"startup.check_pad", "ゲームコントローラーが接続されているか確認してください。",
     "Please check that it is plugged in."},
    {"startup.keyboard_then", "操作方法はキーボードになります。", "You will play with the keyboard."},
    {"startup.ask_fullscreen", "フルスクリーンモードにしますか？", "Play in full screen?"},
    {"startup.fullscreen_failed", "フルスクリーンモードの切り替えに失敗しました。", "Could not switch to full screen."},
    {"error.unanswered", "入力スクリプトが起動時の質問に答えませんでした。",
     "The input script did not answer a start-up question."},
    {"startup.keep_aside", "壊れたファイルを別の名前で残して、", "Keep the damaged file under another name"},
    {"startup.fresh_save", "新しいセーブで始めますか？", "and start with a fresh save?"},
    // The fatal errors: the game's own first line, then what to do.
    {"error.init", "Direct3Dの初期化に失敗しました。", "The game could not start its graphics."},
    {"error.texture", "テクスチャの読み込みに失敗しました。", "A picture could not be loaded."},
    {"error.sound", "サウンドの読み込みに失敗しました。", "A sound could not be loaded."},
    {"error.stage", "ステージの読み込みに失敗しました。", "A stage could not be loaded."},
    {"error.save", "セーブデータの読み書きに失敗しました。", "The save data could not be read or written."},
    {"error.reinstall", "ゲームを入れ直すか、ビルドし直してください。", "Please reinstall or rebuild the game."},
    {"error.check_save_folder", "セーブのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。",
     "Check that the save folder can be written and the disk has room."},
    {"error.move_save_aside", "このファイルを別の場所へ移すと、新しいセーブで始められます。",
     "Move this file elsewhere to start with a fresh save."},
    {"error.no_data", "ゲームのデータ（Dataフォルダー）が見つかりませんでした。",
     "The game's data (its Data folder) was not found."},
    {"error.places_tried", "探した場所:", "Places searched:"},
    {"error.data_variable", "環境変数 PETRICA_DATA でデータのあるフォルダーを指定できます。",
     "PETRICA_DATA can name the folder that holds it."},
    // The window's notes (F10, F12).
    {"note.fill", "拡大: 画面いっぱい", "Scaling: fill the screen"},
    {"note.sharp", "拡大: 整数倍（くっきり）", "Scaling: whole steps (sharp)"},
    {"note.shot_saved", "スクリーンショットを保存しました", "Screenshot saved"},
    {"note.shot_failed", "スクリーンショットを保存できませんでした", "Could not save the screenshot"},
    {"note.no_home", "HOME がありません", "HOME is not set"},
    // The staff credits.
    {"credits.title", "【スタッフクレジット】", "[ Staff Credits ]"},
    {"credits.programming", "プログラミング : ペトリカ制作チーム", "Programming : The Petrica Team"},
    {"credits.design", "ゲームデザイン : ペトリカ制作チーム", "Game Design : The Petrica Team"},
    {"credits.music", "音楽 : 自作のシンセサイザーで作曲しました。", "Music : Composed on our own synthesizer"},
    {"credits.effects", "効果音 : 自作のシンセサイザーで作りました。", "Sound Effects : Made on our own synthesizer"},
    {"credits.software", "【使用ソフト】", "[ Software Used ]"},
    {"credits.tools", "【プログラム開発ソフト】", "[ Development Tools ]"},
    {"credits.tools_list", "GCC・CMake・GoogleTest", "GCC, CMake, GoogleTest"},
    {"credits.libraries", "SDL2・SDL_image・SDL_mixer・SDL_ttf", "SDL2, SDL_image, SDL_mixer, SDL_ttf"},
    {"credits.graphics", "【画像制作】", "[ Graphics ]"},
    {"credits.pictures", "cairo で描いた自作の絵・IPAフォント", "Our own cairo pictures, IPA and DejaVu fonts"},
    {"credits.map_editor", "【マップエディタ】", "[ Map Editor ]"},
    {"credits.map_compiler", "自作のテキスト形式マップコンパイラ", "Our own text map compiler"},
    {"credits.enjoyed", "楽しんで頂けましたか？", "Did you enjoy the game?"},
    {"credits.happy", "楽しんでくれた人はうれしいです。", "If you did, that makes us happy."},
    {"credits.signature", "                          by【ペトリカ制作チーム】",
     "                          by [The Petrica Team]"},
    // Time attacks and their ghosts.
    {"attack.key", "F2キーでタイムアタック", "F2: time attack"},
    {"attack.after_button", "でタイムアタック", ": time attack"},
    {"attack.cleared_only", "クリアしたステージはタイムアタックで遊べます", "Clear a stage to race it in a time attack"},
    {"attack.time", "タイム", "Time"},
    {"attack.best", "ベスト", "Best"},
    {"attack.new_best", "新記録！", "New record!"},
    {"attack.ghost_damaged", "ゴーストが壊れているので使いません", "The ghost is damaged and is not used"},
    {"attack.ghost_stale", "ステージが変わったのでゴーストは使いません", "The stage changed: its ghost is not used"},
    // Watching a replay (--replay).
    {"replay.watching", "リプレイ", "Replay"},
    {"replay.keys", "キーで一時停止、1・2・4キーで速さ", ": pause   1, 2, 4: speed"},
    {"replay.paused", "一時停止中", "Paused"},
};

}  // namespace

// The span points into the constant table: nothing is copied, and it stays valid for the whole
// run.
std::span<const TextEntry> text_table() { return kTexts; }

// Prefers the name the platform gives the button. When that name is empty the number is shown
// instead, so button 3 reads "Button 3" in English and "ボタン3" in Japanese.
std::string pad_button_text(const Game& game, int button) {
  // Buttons count from 1; zero and negative numbers show a dash, and the platform is not asked
  // about them.
  if (button < 1) return "-";
  const std::string name = game.platform.pad_button_name(button);
  if (!name.empty()) return name;
  // The parentheses matter: without them the number would be joined to the Japanese word only.
  return (game.settings.language == Language::en ? "Button " : "ボタン") + std::to_string(button);
}

// Builds the label in the player's language. The result is ready to show and needs no pass through
// localized, which would not find it, since the label is joined to its prefix here.
std::string stage_label_text(const Game& game) {
  const std::string label = game.stage.stage_label;
  if (game.settings.language != Language::en) return "ステージ:" + label;
  // The boss mark is the one Japanese part of a label that is translated; the rest is carried over
  // as it stands.
  const std::string boss = "(ボス)";
  const auto at = label.find(boss);
  // Offsets and sizes are in bytes, and the mark takes 8 of them in UTF-8. For "1-5(ボス)" it is
  // found at 3, so "1-5" is kept, " (Boss)" is added with a space before it, and the text from
  // byte 11 on, here nothing, follows: "Stage 1-5 (Boss)". Only the first mark is replaced.
  return "Stage " + (at == std::string::npos ? label : label.substr(0, at) + " (Boss)" + label.substr(at + boss.size()));
}

// Gives the Japanese wording whatever the language setting, so the result can be handed on to
// localized, which uses that wording as its key. The id must not be null, since a string view is
// built from it.
const char* text_wording(const char* id) {
  for (const TextEntry& t : kTexts) {
    // The view makes this a comparison of characters; comparing the bare pointers would miss equal
    // ids stored at different addresses.
    if (std::string_view(id) == t.id) return t.ja;
  }
  // An unknown id comes back as the caller's own pointer, so it shows on the screen as the id and
  // lives only as long as the argument does.
  return id;
}

// A shorthand for drawing code, which has the game at hand; the overload below needs only the
// language.
std::string_view localized(const Game& game, std::string_view ja) { return localized(game.settings.language, ja); }

// Scans the table from the top for an exact match. A hit returns a view of the table's constant
// text, but a miss, or any language other than English, returns the caller's own view, so the
// caller must keep its string alive while it uses the result.
std::string_view localized(Language language, std::string_view ja) {
  if (language != Language::en) return ja;
  for (const TextEntry& t : kTexts) {
    if (ja == t.ja) return t.en;
  }
  // Text without a row passes through unchanged, so a file path or wording already in English,
  // such as "Start Game", can be given here too.
  return ja;
}

// Looks up each line separately and joins the results with the same breaks, so the number of lines
// stays the same. The two rows startup.keep_aside and startup.fresh_save, joined by '\n', become
// "Keep the damaged file under another name" and "and start with a fresh save?", while a line with
// no row, such as a path, stays as it is.
std::string localized_lines(Language language, std::string_view text) {
  std::string out;
  for (;;) {
    const size_t end = text.find('\n');
    // On the last line end is npos, and substr then takes all that is left. The piece is copied
    // into out, so the result does not depend on the caller's text.
    out += localized(language, text.substr(0, end));
    // This return has to come before the prefix is removed: npos + 1 wraps to 0, which would
    // remove nothing and repeat the last line without end.
    if (end == std::string_view::npos) return out;
    out += '\n';
    // Drops the line together with its break. Only this function's view moves; the caller's text
    // is untouched.
    text.remove_prefix(end + 1);
  }
}

// Decodes the UTF-8 text character by character and stops at the first one in a Japanese range, so
// a mixed string such as "1-1 出発の始まり" counts as Japanese. Accented Latin letters do not: "é"
// decodes to 0xE9. Neither does the arrow "→", which lies outside the ranges tested. shown_font
// relies on this to keep the Japanese face for such text in English.
bool is_japanese_text(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // A plain char may be signed, and then bytes from 0x80 up would be negative and pass the ASCII
    // test below.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      i += 1;
      continue;
    }
    // The first byte tells the length: 0xF0 and up starts 4 bytes, 0xE0 and up 3, and the rest 2.
    const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Strips the length marker and keeps the payload bits of the first byte: 3 bits of a 4-byte
    // character, 4 of a 3-byte one, 5 of a 2-byte one.
    char32_t c = lead & (n == 4 ? 0x07 : n == 3 ? 0x0F : 0x1F);
    // Each following byte adds its low 6 bits. For "あ", bytes E3 81 82, c goes from 0x3 to 0xC1 to
    // 0x3042, which is in the kana range. The test on i + k keeps a character cut off at the end
    // of the text from being read past it.
    for (size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
    // CJK punctuation, kana, kanji, and the full-width forms.
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    // Steps over the whole character so that the next pass starts on a first byte. After a cut-off
    // character i may pass the size, which the loop's < test also ends on.
    i += n;
  }
  return false;
}

}  // namespace petrica
