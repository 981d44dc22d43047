#include "shell/web_links.h"

#include <spdlog/spdlog.h>

#include "shell/ads.h"

namespace shell {

using stage::Event;
using stage::PointerEvent;
using stage::Value;

namespace {
constexpr stage::Ms kNoticeMs = 10000;  // how long the link notice stays unless tapped away
// One key for every more_btn, so that wiring again changes nothing.
const char* const kMoreKey = "shell.morebtn_fun";
}  // namespace

WebLinks::WebLinks(Ads& ads) : ads_(ads) {
  ads.expose("my_VIDEO_ID1", [this] { return Value(my_VIDEO_ID1); });
  ads.expose("my_VIDEO_ID2", [this] { return Value(my_VIDEO_ID2); });
  ads.expose("my_VIDEO_ID3", [this] { return Value(my_VIDEO_ID3); });
}

void WebLinks::wireMoreButton(stage::DisplayObject& button) {
  button.on(PointerEvent::Tap, kMoreKey, [this](Event&) { morebtn_fun(); });
}

void WebLinks::morebtn_fun() { openLink(VORN_DEVELOPER_URL); }

void WebLinks::PrivacyFun() { openLink(VORN_PRIVACY_URL); }

bool WebLinks::openLink(const std::string& url) {
  if (ads_.services().browser.open(url)) return true;
  linkFailed(url);
  return false;
}

// No browser took the address (none found, or its opener failed later): the player sees the address,
// and play that the walkthrough paused goes on.
void WebLinks::linkFailed(const std::string& url) {
  spdlog::warn("shell: no browser opened {}; the address is shown in the app", url);
  showLinkNotice(url);
  resumeAfterWalkthrough();
}

void WebLinks::showLinkNotice(const std::string& url) {
  auto* notice = ads_.clip("linkNotice");
  if (!notice) return;
  if (auto* t = notice->text("url")) t->setText(url);
  notice->setVisible(true);
  notice->on(PointerEvent::Tap, "shell.linkNotice", [this](Event&) { hideLinkNotice(); });
  ads_.clearTimer(noticeTimer_);
  noticeTimer_ = ads_.stage().setTimeout(kNoticeMs, [this] {
    noticeTimer_ = 0;
    hideLinkNotice();
  }, &ads_);
}

void WebLinks::hideLinkNotice() {
  ads_.clearTimer(noticeTimer_);
  if (auto* notice = ads_.clip("linkNotice")) notice->setVisible(false);
}

// As a return from the browser would: the music if it is on, the ticks unless the sound panel is open.
void WebLinks::resumeAfterWalkthrough() {
  if (!walkthroughPaused_) return;
  walkthroughPaused_ = false;
  RunningGame* g = ads_.runningGame();
  if (!g || !g->gametimeStart || g->timedeactive || ads_.myVar.monVal) return;
  if (!g->bg_mut && !g->musicPlaying()) g->BgonFun();
  if (!g->gametimePause) ads_.startPlayTicks();
}

const std::string& WebLinks::videoId(int level) const {
  static const std::string none;
  switch (level) {
    case 1: return my_VIDEO_ID1;
    case 2: return my_VIDEO_ID2;
    case 3: return my_VIDEO_ID3;
    default: return none;
  }
}

void WebLinks::walk_fun() {
  // Play pauses only when the video is on its way; without a browser it goes on under the notice.
  if (!openLink(videoId(ads_.levelSelect().heldLevel()))) return;
  ads_.stopPlayTicks();
  ads_.services().sound.stopAll();
  walkthroughPaused_ = true;
}

}  // namespace shell
