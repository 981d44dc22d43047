/*
 * Tells the stage's class registry how to build the shell's clip classes and lets the inspector
 * read the shell flags by name. The pairs given with a class name a frame, by number or label, and
 * a child that belongs there.
 */
#include "shell/shell.h"

#include <memory>

#include "shell/ads.h"

namespace shell {

void registerClasses(stage::ClassRegistry& registry, platform::Services& services) {
  // Ads takes the services as a third constructor argument, so it needs a factory of its own. The
  // factory holds them by reference: they must outlive every use of the registry to build the
  // root.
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
  // These names must match the ones the clip looks up; a lookup that finds no child skips its
  // wiring without a message.
  registry.add<LevelSelectClip>("LevelSelectClip", {{"1", "m1"}, {"1", "m2"}, {"1", "m3"}, {"1", "n1"}});
  registry.add<HomeDialogClip>("HomeDialogClip", {{"1", "hmeyes_Btn"}, {"1", "hmeno_Btn"}, {"1", "saveNote"}});
  registry.add<SoundPanelClip>("SoundPanelClip", {{"*", "cls"}, {"*", "bg_snd"}, {"*", "e_snd"}, {"*", "rateBtn"}});
  registry.add<CompletionOverlayClip>("CompletionOverlayClip", {{"a2", "ins"}});
  registry.add<CompletionAnimationClip>("CompletionAnimationClip");
  registry.add<NoNetworkOverlayClip>("NoNetworkOverlayClip", {{"*", "okBtn"}});
  registry.add<PrivacyLinkButton>("PrivacyLinkButton");
}

// An unknown name gives the same empty result as a foreign or null root. A new flag needs its own
// line here before it can be read.
std::optional<stage::Value> readMyVar(const stage::DisplayObject* root, const std::string& name) {
  auto* ads = dynamic_cast<const Ads*>(root);
  if (!ads) return std::nullopt;
  const MyVar& v = ads->myVar;
  if (name == "ntmc") return stage::Value(v.ntmc);
  if (name == "monopen") return stage::Value(v.monopen);
  if (name == "monVal") return stage::Value(v.monVal);
  return std::nullopt;
}

}  // namespace shell
