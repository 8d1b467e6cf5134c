// The web view (TWebBrowser): shows local pages and pictures inside a window, as the programs'
// record pictures, generated detail pages, welcome pages and recipe pages need.
//
// It shows HTML (with its pictures and style), picture files (PNG, JPEG, ...) and "about:"
// addresses whose remainder is the page's markup. No script ever runs and the view shows no
// dialog boxes of its own. A page without a character-set declaration (a byte-order mark or a
// meta charset) is read in the system ANSI code page.
//
// Links: a link to a local page or picture opens in the same view; a link that asks for a new
// window (a target other than _self, _parent or _top, also through <base target>) first raises
// OnNewWindow2, then OnNewWindow3; a handler that sets Cancel refuses it and the shown page stays.
// A web address (http, https, ftp, mailto) opens in the default web browser through the shell,
// since the view shows local content only.
#pragma once

#include "Controls.h"

class TWebView;

// The new window's automation object. The view never makes one; handlers may leave it null.
class IDispatch;

using TWebBrowserNewWindow2 = std::function<void(TObject* Sender, IDispatch*& ppDisp, bool& Cancel)>;
using TWebBrowserNewWindow3 =
    std::function<void(TObject* Sender, IDispatch*& ppDisp, bool& Cancel, unsigned int dwFlags,
                       const String& bstrUrlContext, const String& bstrUrl)>;

// dwFlags of OnNewWindow3: the request comes from a user's action.
constexpr unsigned int NWMF_USERINITED = 0x0002;

class TWebBrowser : public TWinControl {
 public:
  explicit TWebBrowser(TComponent* owner);
  ~TWebBrowser() override;

  // Shows `url` and returns: a local file path (Windows "\" separators and letter case as the
  // platform's file functions take them), a "file:" URL, or "about:" + markup ("about:blank"
  // is an empty page). A missing file shows the view's error page. Never raises.
  void Navigate(const String& url);

  // Where the view is: "file:///..." for a local page or picture, the "about:" address as
  // given, "" before the first navigation.
  String LocationURL() const;
  // The shown page's title; the location when the page has none.
  String LocationName() const;
  // The text the page shows, without markup (for tests and screen readers).
  String DocumentText() const;

  // Silent: no dialog boxes of the view's own. The view never shows any; kept as the programs set it.
  bool Silent() const { return silent_; }
  void SetSilent(bool value) { silent_ = value; }

  TWebBrowserNewWindow2 OnNewWindow2;
  TWebBrowserNewWindow3 OnNewWindow3;

 private:
  friend class TWebView;
  // A page asks for a new window for `url`; returns true when a handler cancelled it.
  bool NewWindowCancelled(const String& url);

  TWebView* view_;
  bool silent_ = false;
};

// Registers TWebBrowser with the window-definition reader.
void RegisterWebBrowser();
