// Windows with one web view each, their hooks and the builder of a window.
// Every operation may be called on any thread: on the main thread it is
// carried out at once and its result tells how it went; elsewhere it is
// posted to the main loop and the result only tells that it was posted.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "host/cookie.h"
#include "host/download_id.h"
#include "host/result.h"
#include "host/schemes.h"
#include "url/url.h"

namespace host {

class AppHandle;
class WindowEngine;

class WebView {
 public:
  WebView(std::string label, std::shared_ptr<WindowEngine> engine);

  const std::string& label() const { return label_; }

  // The program's own load and reload go out once the page's web process has
  // answered; one that does not answer within a second (a page stuck in a
  // script) is ended first and the load goes to a fresh one.
  Status navigate(const url::Url& target) const;
  Status eval(std::string script) const;
  Status reload() const;
  Status set_zoom(double factor) const;
  Status set_cookie(Cookie cookie) const;

 private:
  friend class Window;
  std::string label_;
  std::shared_ptr<WindowEngine> engine_;
};

class Window {
 public:
  Window(std::string label, std::shared_ptr<WindowEngine> engine);

  const std::string& label() const { return label_; }
  WebView webview() const { return {label_, engine_}; }

  Result<bool> is_fullscreen() const;
  Status set_fullscreen(bool on) const;
  Status unminimize() const;
  Status set_focus() const;

 private:
  std::string label_;
  std::shared_ptr<WindowEngine> engine_;
};

// An address the main frame is about to load: a load's first address or a
// redirect's.
struct Navigation {
  url::Url target;
  // The page it comes from: for a load's first address, the document the main
  // frame showed (had committed) when the navigation began; for a redirect,
  // the address before it. None before anything was shown.
  std::optional<url::Url> source;
  // A user's own act in the page (a click, a key press) began the navigation,
  // not a script on its own; one act begins at most one navigation. A
  // redirect carries its load's.
  bool user_act = false;
};
// Navigation hook, asked about each address the main frame loads: true
// allows it, false keeps the page.
using NavigationHook = std::function<bool(const Navigation& navigation)>;

// A navigation inside a frame of the page; the main frame's never come here.
// `clicked`: a user's click inside that frame began it. True lets the frame
// load the address.
struct FrameNavigation {
  url::Url target;
  bool clicked = false;
};
using FrameNavigationHook = std::function<bool(const FrameNavigation& navigation)>;

// The main frame's loads: `started` follows each address that the navigation
// hook allowed (a load's first one and each redirect), `finished` the end of
// a load that it allowed. Frames report nothing here.
enum class PageLoadKind { started, finished };
struct PageLoadEvent {
  PageLoadKind kind;
  url::Url url;
};
using PageLoadHook = std::function<void(const Window& window, const PageLoadEvent& event)>;

// What a page asked for with its new window, and whether a user's gesture
// (a click, a key) began the request rather than a script on its own.
struct NewWindowFeatures {
  std::optional<int> width;
  std::optional<int> height;
  bool user_gesture = false;
};
// allow: the web view's own handling (a plain window without these hooks).
enum class NewWindowResponse { allow, deny };
using NewWindowHook =
    std::function<NewWindowResponse(const url::Url& target, const NewWindowFeatures& features)>;

// Asks where a download goes: the hook may replace the destination; its
// answer true lets the download go on, false cancels it.
struct DownloadRequested {
  DownloadId id = 0;
  url::Url url;
  std::filesystem::path destination;
};
// A download ended; the hook's answer is not used.
struct DownloadFinished {
  DownloadId id = 0;
  url::Url url;
  std::optional<std::filesystem::path> path;
  bool success = false;
};
using DownloadEvent = std::variant<DownloadRequested, DownloadFinished>;
using DownloadHook = std::function<bool(const WebView& webview, DownloadEvent& event)>;

// The web process of the window's page ended by itself (a crash, the
// system's out-of-memory killer, a kill from outside): the web view shows
// nothing until something loads in it again.
using PageEndedHook = std::function<void(const Window& window)>;

// Builds a window on the main thread. The address may be a local page of the
// embedded files ("app://localhost/index.html") or any web address.
class WindowBuilder {
 public:
  WindowBuilder(AppHandle app, std::string label, std::string address);
  ~WindowBuilder();
  WindowBuilder(WindowBuilder&&) noexcept;

  WindowBuilder& on_navigation(NavigationHook hook);
  WindowBuilder& on_frame_navigation(FrameNavigationHook hook);
  WindowBuilder& on_page_load(PageLoadHook hook);
  WindowBuilder& title(std::string title);
  // Sizes of the web view itself, without the window's menu bar.
  WindowBuilder& inner_size(int width, int height);
  WindowBuilder& min_inner_size(int width, int height);
  WindowBuilder& on_download(DownloadHook hook);
  WindowBuilder& on_new_window(NewWindowHook hook);
  WindowBuilder& on_page_ended(PageEndedHook hook);

  // Creates and shows the window and starts loading its address.
  Result<Window> build();

  struct Settings;

 private:
  std::unique_ptr<Settings> settings_;
};

}  // namespace host
