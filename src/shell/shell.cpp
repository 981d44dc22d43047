#include "shell/shell.h"

#include <memory>

#include "shell/ads.h"

namespace shell {

void registerClasses(stage::ClassRegistry& registry, platform::Services& services) {
  registry.add(
      "Ads",
      [&services](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<Ads>(s, d, services); },
      {{"1", "mainloadmc"}, {"1", "popUp"},
       {"2", "play_btn"},   {"2", "more_btn"},  {"2", "rateBtn"}, {"2", "popUp"}, {"2", "ext_level"}, {"2", "linkNotice"},
       {"3", "next_btns"},  {"3", "more_btn"},  {"3", "rateBtn"}, {"3", "popUp"}, {"3", "ext_level"}, {"3", "linkNotice"},
       {"main", "lmc"},     {"main", "level_ad"}, {"main", "red"}, {"main", "HomeMc"}, {"main", "mute_bg"},
       {"main", "nMc"},     {"main", "SampTxt"}, {"main", "popUp"}, {"main", "ext_level"},
       {"main", "linkNotice"}});
  registry.add<StartupLoaderClip>("StartupLoaderClip");
  registry.add<LevelSelectClip>("LevelSelectClip", {{"1", "m1"}, {"1", "m2"}, {"1", "m3"}, {"1", "n1"}});
  registry.add<HomeDialogClip>("HomeDialogClip", {{"1", "hmeyes_Btn"}, {"1", "hmeno_Btn"}, {"1", "saveNote"}});
  registry.add<SoundPanelClip>("SoundPanelClip", {{"*", "cls"}, {"*", "bg_snd"}, {"*", "e_snd"}, {"*", "rateBtn"}});
  registry.add<CompletionOverlayClip>("CompletionOverlayClip", {{"a2", "ins"}});
  registry.add<CompletionAnimationClip>("CompletionAnimationClip");
  registry.add<NoNetworkOverlayClip>("NoNetworkOverlayClip", {{"*", "okBtn"}});
  registry.add<PrivacyLinkButton>("PrivacyLinkButton");
}

std::optional<stage::Value> readMyVar(const std::string& name) {
  if (name == "ntmc") return stage::Value(MyVar::ntmc);
  if (name == "monopen") return stage::Value(MyVar::monopen);
  if (name == "monVal") return stage::Value(MyVar::monVal);
  return std::nullopt;
}

void resetMyVar() {
  MyVar::ntmc = 0;
  MyVar::monopen = false;
  MyVar::monVal = false;
}

}  // namespace shell
