// The web view on QTextBrowser. The view loads everything itself (pages, pictures, their
// images) from local files, decides each page's character set, and handles every link: the
// browser's own link following is off.
#include "WebBrowser.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

#include "AnsiCodePage.h"
#include "DfmReader.h"
#include "SysUtils.h"
#include "VclQt.h"
#include "Windows.h"

namespace {

const QString kNewWindowScheme = QStringLiteral("tcm-new-window");

bool IsWebScheme(const QString& scheme) {
  static const QStringList kSchemes = {"http", "https", "ftp", "mailto"};
  return kSchemes.contains(scheme.toLower());
}

// Whether a link target opens a window of its own (every name but the view's own frames).
bool IsNewWindowTarget(const QString& target) {
  const QString t = target.trimmed().toLower();
  return !t.isEmpty() && t != "_self" && t != "_parent" && t != "_top";
}

// The page's text: by its byte-order mark, else by its meta charset declaration, else (and
// when the declared set is unknown or does not fit the bytes) in the ANSI code page.
QString DecodePage(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
  if (bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));

  static const QRegularExpression kCharset(R"(<meta[^>]*charset\s*=\s*["']?([A-Za-z0-9._:-]+))",
                                           QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = kCharset.match(QString::fromLatin1(bytes.left(4096)));
  if (match.hasMatch()) {
    const QString charset = match.captured(1).toLower();
    if (charset == "utf-8" || charset == "utf8") return QString::fromUtf8(bytes);
    std::string text;
    if (ConvertText(bytes.toStdString(), "UTF-8", charset.toStdString().c_str(), TBadSequence::Fail, text))
      return QString::fromStdString(text);
  }
  return QString::fromStdString(AnsiToString(bytes.toStdString()));
}

// One attribute of a scanned tag: its lower-case name, its value, and where the value stands
// in the markup (quotes included).
struct Attribute {
  QString name;
  QString value;
  qsizetype start = 0;
  qsizetype end = 0;
};

// Reads the attributes of the tag whose name ends at `pos`; returns the position after '>'.
qsizetype ScanAttributes(const QString& html, qsizetype pos, std::vector<Attribute>& attributes) {
  const qsizetype n = html.size();
  while (pos < n) {
    while (pos < n && html[pos].isSpace()) ++pos;
    if (pos >= n) break;
    if (html[pos] == '>') return pos + 1;
    if (html[pos] == '/') {
      ++pos;
      continue;
    }
    const qsizetype nameStart = pos;
    while (pos < n && !html[pos].isSpace() && html[pos] != '=' && html[pos] != '>' && html[pos] != '/') ++pos;
    Attribute attribute;
    attribute.name = html.mid(nameStart, pos - nameStart).toLower();
    while (pos < n && html[pos].isSpace()) ++pos;
    if (pos < n && html[pos] == '=') {
      ++pos;
      while (pos < n && html[pos].isSpace()) ++pos;
      attribute.start = pos;
      if (pos < n && (html[pos] == '"' || html[pos] == '\'')) {
        const QChar quote = html[pos];
        const qsizetype close = html.indexOf(quote, pos + 1);
        const qsizetype valueEnd = close < 0 ? n : close;
        attribute.value = html.mid(pos + 1, valueEnd - pos - 1);
        pos = close < 0 ? n : close + 1;
      } else {
        while (pos < n && !html[pos].isSpace() && html[pos] != '>') ++pos;
        attribute.value = html.mid(attribute.start, pos - attribute.start);
      }
      attribute.end = pos;
    }
    if (nameStart == pos) ++pos;  // a stray character
    attributes.push_back(std::move(attribute));
  }
  return n;
}

const Attribute* FindAttribute(const std::vector<Attribute>& attributes, const QString& name) {
  for (const Attribute& a : attributes)
    if (a.name == name) return &a;
  return nullptr;
}

// Gives every link that asks for a new window (its own target, or the page's <base target>)
// the address "tcm-new-window:<n>", where links[n] keeps the link's own address. Script and
// style contents and comments pass unchanged.
QString MarkNewWindowLinks(const QString& html, std::vector<QString>& links) {
  QString out;
  out.reserve(html.size());
  QString defaultTarget;
  const qsizetype n = html.size();
  qsizetype i = 0;
  while (i < n) {
    const qsizetype lt = html.indexOf('<', i);
    if (lt < 0) {
      out += html.mid(i);
      break;
    }
    out += html.mid(i, lt - i);
    if (html.mid(lt, 4) == "<!--") {
      const qsizetype close = html.indexOf("-->", lt + 4);
      const qsizetype end = close < 0 ? n : close + 3;
      out += html.mid(lt, end - lt);
      i = end;
      continue;
    }
    qsizetype pos = lt + 1;
    while (pos < n && html[pos].isLetterOrNumber()) ++pos;
    const QString tag = html.mid(lt + 1, pos - lt - 1).toLower();
    if (tag.isEmpty()) {  // "</x>", "<!DOCTYPE", a lone "<"
      out += html[lt];
      i = lt + 1;
      continue;
    }
    std::vector<Attribute> attributes;
    const qsizetype tagEnd = ScanAttributes(html, pos, attributes);
    i = tagEnd;
    if (tag == "script" || tag == "style") {
      const qsizetype close = html.indexOf("</" + tag, tagEnd, Qt::CaseInsensitive);
      i = close < 0 ? n : close;
      out += html.mid(lt, i - lt);
      continue;
    }
    if (tag == "base") {
      if (const Attribute* target = FindAttribute(attributes, "target")) defaultTarget = target->value;
    }
    const Attribute* href = tag == "a" ? FindAttribute(attributes, "href") : nullptr;
    const Attribute* target = FindAttribute(attributes, "target");
    if (href && href->end > href->start && IsNewWindowTarget(target ? target->value : defaultTarget)) {
      links.push_back(QString(href->value).replace("&amp;", "&"));
      out += html.mid(lt, href->start - lt);
      out += '"' + kNewWindowScheme + ':' + QString::number(links.size() - 1) + '"';
      out += html.mid(href->end, tagEnd - href->end);
    } else {
      out += html.mid(lt, tagEnd - lt);
    }
  }
  return out;
}

void OpenInDefaultBrowser(const QUrl& url) {
  ShellExecuteW(nullptr, nullptr, FromQString(url.toString(QUrl::FullyEncoded)), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

// The view behind a TWebBrowser, and the view of a window that a page opened (owner nullptr).
class TWebView : public QTextBrowser {
 public:
  TWebView(TWebBrowser* owner, QWidget* parent) : QTextBrowser(parent), owner_(owner) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { RunGuarded([&] { Activate(url); }); });
  }

  // Shows `address` as Navigate describes.
  void Go(const String& address) {
    const QString text = QString::fromStdString(address);
    if (text.startsWith("about:", Qt::CaseInsensitive)) {
      const QString markup = text.mid(6);
      ShowPage(markup.compare("blank", Qt::CaseInsensitive) == 0 ? QString() : markup, QUrl(), text);
      return;
    }
    const QUrl url(text);
    if (url.isLocalFile() || url.scheme().size() < 2) {  // a path (one letter: a drive)
      const String path = url.isLocalFile() ? url.toLocalFile().toStdString() : ResolvePath(address);
      OpenFile(QString::fromStdString(path), url.isLocalFile() ? url.fragment() : QString());
      return;
    }
    if (IsWebScheme(url.scheme())) OpenInDefaultBrowser(url);
  }

  const QString& Location() const { return location_; }

 protected:
  // Pictures and style sheets of the shown page: local files only.
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource) return {};
    const QUrl url = base_.resolved(name);
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

 private:
  void OpenFile(const QString& path, const QString& fragment) {
    const QFileInfo info(path);
    const QUrl fileUrl = QUrl::fromLocalFile(info.absoluteFilePath());
    QFile file(info.absoluteFilePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
      ShowPage("<html><head><title>无法显示该网页</title></head><body><p>无法显示该网页</p><p>" +
                   fileUrl.toString().toHtmlEscaped() + "</p></body></html>",
               fileUrl, fileUrl.toString());
      return;
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    if (QImageReader(&buffer).canRead()) {
      ShowPage("<html><head><title>" + info.fileName().toHtmlEscaped() + "</title></head><body><img src=\"" +
                   fileUrl.toString(QUrl::FullyEncoded).toHtmlEscaped() + "\"></body></html>",
               fileUrl, fileUrl.toString());
    } else {
      ShowPage(DecodePage(bytes), fileUrl, fileUrl.toString());
    }
    if (!fragment.isEmpty()) scrollToAnchor(fragment);
  }

  void ShowPage(const QString& markup, const QUrl& base, const QString& location) {
    newWindowLinks_.clear();
    const QString marked = MarkNewWindowLinks(markup, newWindowLinks_);
    base_ = base;
    location_ = location;
    document()->clear();
    document()->setBaseUrl(base);
    setHtml(marked);
  }

  // A link of the shown page was followed.
  void Activate(const QUrl& link) {
    if (link.scheme() == kNewWindowScheme) {
      const int index = link.path().toInt();
      if (index < 0 || index >= static_cast<int>(newWindowLinks_.size())) return;
      const QUrl target = base_.resolved(QUrl(newWindowLinks_[index]));
      if (owner_ && owner_->NewWindowCancelled(target.toString().toStdString())) return;
      OpenWindow(target);
      return;
    }
    const QUrl target = base_.resolved(link);
    if (target.isLocalFile() && !target.fragment().isEmpty() &&
        target.adjusted(QUrl::RemoveFragment) == base_.adjusted(QUrl::RemoveFragment)) {
      scrollToAnchor(target.fragment());
      return;
    }
    if (target.isLocalFile())
      Go(target.toString().toStdString());
    else if (IsWebScheme(target.scheme()))
      OpenInDefaultBrowser(target);
  }

  // A new window that nobody refused: web addresses go to the default browser, local ones to a
  // window of their own (which lives with this view's window).
  void OpenWindow(const QUrl& target) {
    if (IsWebScheme(target.scheme())) {
      OpenInDefaultBrowser(target);
      return;
    }
    if (!target.isLocalFile()) return;
    auto* view = new TWebView(nullptr, window());
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->resize(size());
    view->Go(target.toString().toStdString());
    view->show();
  }

  TWebBrowser* owner_;
  QUrl base_;
  QString location_;
  std::vector<QString> newWindowLinks_;
};

TWebBrowser::TWebBrowser(TComponent* owner)
    : TWinControl(owner, new TWebView(this, nullptr)), view_(static_cast<TWebView*>(Widget())) {}

TWebBrowser::~TWebBrowser() = default;

void TWebBrowser::Navigate(const String& url) {
  RunGuarded([&] { view_->Go(url); });
}

String TWebBrowser::LocationURL() const { return view_->Location().toStdString(); }

String TWebBrowser::LocationName() const {
  const QString title = view_->documentTitle();
  return (title.isEmpty() ? view_->Location() : title).toStdString();
}

String TWebBrowser::DocumentText() const { return view_->toPlainText().toStdString(); }

bool TWebBrowser::NewWindowCancelled(const String& url) {
  IDispatch* dispatch = nullptr;
  bool cancel = false;
  if (OnNewWindow2) OnNewWindow2(this, dispatch, cancel);
  if (!cancel && OnNewWindow3) OnNewWindow3(this, dispatch, cancel, NWMF_USERINITED, LocationURL(), url);
  return cancel;
}

void RegisterWebBrowser() {
  RegisterComponentClass<TWebBrowser>("TWebBrowser", "TWinControl")
      .Event("OnNewWindow2", &TWebBrowser::OnNewWindow2)
      .Event("OnNewWindow3", &TWebBrowser::OnNewWindow3);
}
