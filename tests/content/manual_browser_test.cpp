// The built manual opened in a real browser (headless Chromium): every
// picture loads, every link inside the manual leads somewhere, and the
// console stays quiet. Each page of the manual in the runnable tree is
// checked (the Japanese one, and the English one when there is one).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChromium = "/usr/bin/chromium";

std::string file_url(const fs::path& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

// A page that opens the manual in a frame and, once everything has loaded,
// writes what is wrong (or "ok") into #result, for --dump-dom to show.
std::string harness(const std::string& manual_url) {
  return R"HTML(<!DOCTYPE html><meta charset="utf-8"><title>manual check</title>
<pre id="result">not loaded</pre>
<iframe id="manual" src=")HTML" + manual_url + R"HTML("></iframe>
<script>
window.addEventListener('load', () => {
  const wrong = [];
  const doc = document.getElementById('manual').contentDocument;
  if (!doc || !doc.body) {
    wrong.push('the manual did not open');
  } else {
    for (const img of doc.images) {
      if (!img.complete || img.naturalWidth === 0) wrong.push('picture does not load: ' + img.getAttribute('src'));
    }
    for (const a of doc.querySelectorAll('a[href]')) {
      const href = a.getAttribute('href');
      if (/^[a-z][a-z0-9+.-]*:/i.test(href)) continue;  // a page elsewhere, not part of the manual
      const [file, place] = href.split('#');
      let target = doc;
      if (file !== '') {
        const request = new XMLHttpRequest();
        try {
          request.open('GET', new URL(file, doc.baseURI).href, false);
          request.send();
        } catch (e) {}
        if (!request.responseText) { wrong.push('link to a missing page: ' + href); continue; }
        target = new DOMParser().parseFromString(request.responseText, 'text/html');
      }
      if (place && !target.getElementById(decodeURIComponent(place)) && !target.getElementsByName(place).length) {
        wrong.push('link to a missing place: ' + href);
      }
    }
  }
  document.getElementById('result').textContent = wrong.length ? wrong.join('\n') : 'ok';
});
</script>
)HTML";
}

std::vector<fs::path> manual_pages() {
  std::vector<fs::path> pages;
  for (const auto& e : fs::directory_iterator(PETRICA_GAME_DIR)) {
    if (e.path().extension() == ".html") pages.push_back(e.path());
  }
  return pages;
}

TEST(ManualInABrowser, PicturesLoadLinksResolveAndTheConsoleIsQuiet) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
  const std::vector<fs::path> pages = manual_pages();
  ASSERT_FALSE(pages.empty());
  for (const fs::path& page : pages) {
    test::TempDir dir;
    std::ofstream(dir.path() / "check.html") << harness(file_url(fs::canonical(page)));
    const auto r = test::run_program(
        kChromium,
        {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--allow-file-access-from-files",
         "--user-data-dir=" + (dir.path() / "profile").string(), "--enable-logging=stderr", "--v=0",
         "--virtual-time-budget=5000", "--dump-dom", file_url(dir.path() / "check.html")},
        dir.path(), {"/bin/sh", "-c", "\"$0\" \"$@\" > dom.html"}, 120, {{"HOME", dir.path().string()}});
    ASSERT_EQ(r.status, 0) << page << "\n" << r.err;
    std::ifstream in(dir.path() / "dom.html");
    const std::string dom((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dom, m, std::regex(R"(<pre id="result">([^<]*)</pre>)"))) << dom.substr(0, 500);
    EXPECT_EQ(m[1].str(), "ok") << page;
    // What the page writes on the console (an error, an uncaught exception).
    std::string console;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(":CONSOLE") != std::string::npos) console += line + "\n";
    }
    EXPECT_EQ(console, "") << page;
  }
}

}  // namespace
}  // namespace petrica
