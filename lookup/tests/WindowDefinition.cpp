#include "WindowDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "BuildSettings.h"
#include "ComCtrls.h"
#include "Resources.h"
#include "StdCtrls.h"

namespace {

// A component's fixed text: its caption or text, or with "Lines" its memo lines, with "Items"
// its list entries.
struct TFixedText {
  String component;
  std::vector<String> text;
  String part = "";  // "", "Lines" or "Items"
};

struct TSize {
  String component;
  int width;
  int height;  // -1: not fixed
};

struct TWindowRow {
  String program;
  int clientWidth;
  int clientHeight;
  std::vector<TFixedText> texts;
  std::vector<TSize> sizes;
};

String Site() { return "官方网站：Corvath " + String(build_settings::kMakerHost); }

// What every lookup window shows, then the program's own texts.
std::vector<TFixedText> Texts(const String& title, const String& version, const String& prompt,
                              std::vector<TFixedText> own) {
  std::vector<TFixedText> texts = {
      {"TabSheet1", {"信息管理"}},     {"TabSheet2", {"关于我们"}},        {"searchkeyword", {prompt}},
      {"Button_Search", {"搜索"}},     {"Button_Refresh", {"刷新"}},       {"Button_Close", {"退出"}},
      {"Button_Updata", {"软件升级"}}, {"Label1", {"软件名称：" + title}}, {"Label2", {"软件版本："}},
      {"Edit_SoftVer", {version}},
  };
  texts.insert(texts.end(), own.begin(), own.end());
  return texts;
}

const char kPrompt[] = "请输入搜索关键词";
const std::vector<String> kCategories = {"补气", "补血", "安神",   "阳痿",   "壮阳", "跌打", "烧伤",
                                         "冻伤", "痔疮", "痤疮",   "黄褐斑", "雀斑", "脱发", "白发",
                                         "泌尿", "消化", "寄生虫", "产后",   "月经", "滋补"};

const std::vector<TWindowRow>& Rows() {
  static const std::vector<TWindowRow> rows = {
      {"Varnel",
       665,
       656,
       Texts("Varnel", "1.4", "",
             {{"Button_Copy", {"复制"}},
              {"ComboBox1", {"精确"}},
              {"ComboBox1", {"精确", "模糊"}, "Items"},
              {"Memo1", {}, "Lines"}}),
       {{"DBGrid1", 174, 393},
        {"ComboBox1", 60, -1},
        {"WebBrowser1", 470, 289},
        {"Memo_Info", 470, 99},
        {"searchkeyword", 217, -1},
        {"Memo1", 569, 265}}},
      {"Osmyra",
       619,
       627,
       Texts("Osmyra", "1.03", kPrompt,
             {{"Button_Copy", {"复制"}},
              {"Button_PaiLie", {"排列"}},
              {"Button_Web", {"Corvath"}},
              {"Label6", {"所有数据均收集互联网，仅供参考。"}},
              {"Label3", {Site()}},
              {"Memo1", {"当前版本更新说明:", "1.修正了兼容win10系统的问题", "2.重新优化了程序皮肤", ""}, "Lines"}}),
       {{"DBGrid1", 594, 181}, {"RichEdit1", 360, 214}, {"GroupBox3", 236, 222}, {"searchkeyword", 257, -1}}},
      {"Trevask",
       619,
       627,
       Texts("Trevask", "1.01.20160122", kPrompt,
             {{"Button_Copy", {"复制"}},
              {"Button_Web", {"Corvath"}},
              {"Label6", {"所有数据均收集互联网，仅供参考。"}},
              {"Label3", {Site()}},
              {"Memo1", {"当前版本更新说明:", "1.修正了win10系统无法使用的问题", "2.优化了程序皮肤"}, "Lines"}}),
       {{"DBGrid1", 601, 181}, {"Memo_Info", -1, 215}}},
      {"Pelvane",
       543,
       661,
       Texts("Pelvane", "1.5.20200923", kPrompt,
             {{"Button_Copy", {"复制"}},
              {"Button_Web", {"Corvath"}},
              {"Label3", {Site()}},
              {"Label7", {"所有数据均系根据Pelvane书籍搜集整理，仅供参考。"}},
              {"Memo1", {"更新说明：", "1.修正了win10下无法正常打开的错误。", "2.优化了程序皮肤。"}, "Lines"}}),
       {{"DBGrid1", 520, 181}, {"Memo_Info", 519, 153}, {"Image2", 129, 185}}},
      {"Sarnith",
       543,
       610,
       Texts("Sarnith", "1.5.20200923", kPrompt,
             {{"Button_Copy", {"复制"}},
              {"Button_Web", {"在线版本"}},
              {"Label3", {Site()}},
              {"Label7", {"所有偏方均系根据民间流传的偏方搜集整理，仅供参考。"}},
              {"ComboBox_Class", {"分类查看"}},
              {"ComboBox_Class", kCategories, "Items"},
              {"Memo1", {"更新说明:", "1.优化了程序皮肤", "2.完美支持Win10系统"}, "Lines"}}),
       {{"DBGrid1", 520, 193}, {"ComboBox_Class", 89, -1}, {"Memo_Info", 519, 102}}},
      {"Quenlow",
       665,
       612,
       Texts("Quenlow", "1.5", kPrompt,
             {{"Button_Copy", {"复制"}},
              {"Button_Web", {"在线版本"}},
              {"Label3", {Site()}},
              {"Label7", {"所有酒方均系根据民间流传的酒方搜集整理，仅供参考。"}},
              {"Label9", {"风湿"}},
              {"Label10", {"跌打"}},
              {"Label11", {"活血"}},
              {"Label12", {"阳痿"}},
              {"Label13", {"气血"}},
              {"Label14", {"清热"}},
              {"Memo1", {"更新说明:", "1.优化了皮肤", "2.修正了win10不能正常打开的问题", ""}, "Lines"}}),
       {{"DBGrid1", 298, 294}, {"Memo_Info", 345, 294}}},
      {"Mirrask",
       919,
       677,
       Texts("Mirrask", "1.3", kPrompt,
             {{"TabSheet3", {"软件更新"}},
              {"Button1", {"按分类查看"}},
              {"Button_Get_DBClassName", {"获取分类"}},
              {"Label5", {Site()}},
              {"Label8", {build_settings::kMirraskSite1}},
              {"Label9", {build_settings::kMirraskSite2}},
              {"Memo1", {}, "Lines"},
              {"Memo2",
               {"1.1更新说明:", "1.去掉了无用的链接", "2.优化软件运行速度",
                "1.0更新说明:", "1.优化了搜索编辑框，双击即可输入查询的内容", "2.加快了刷新数据库的速度",
                "3.加入了常用分类", "4.完美支持Win7系统", "", "在适当的情况下我们会为本系统开发数据升级程序."},
               "Lines"}}),
       {{"DBGrid1", 258, 401},
        {"WebBrowser1", 625, 401},
        {"ListBox_ClassName", 121, 217},
        {"ListBox_Class_ID", 121, 217},
        {"Memo2", -1, 417}}},
      {"Tolvery",
       919,
       677,
       Texts("Tolvery", "1.3.20200929", kPrompt,
             {{"TabSheet3", {"软件更新"}},
              {"Button1", {"按分类查看"}},
              {"Button_Get_DBClassName", {"获取分类"}},
              {"Button2", {"Corvath中医"}},
              {"Label5", {Site()}},
              {"Memo1", {}, "Lines"},
              {"Memo2", {"更新说明:", "1.修正了win10兼容问题"}, "Lines"}}),
       {{"DBGrid1", 258, 401},
        {"WebBrowser1", 625, 401},
        {"ListBox_ClassName", 121, 217},
        {"ListBox_Class_ID", 121, 217},
        {"Memo2", -1, 417}}},
  };
  return rows;
}

std::vector<String> ShownText(TComponent* component, const String& part) {
  if (part == "Lines") {
    if (auto* memo = dynamic_cast<TCustomMemo*>(component)) return memo->Lines()->ToVector();
  } else if (part == "Items") {
    if (auto* box = dynamic_cast<TComboBox*>(component)) return box->Items()->ToVector();
  } else if (auto* label = dynamic_cast<TLabel*>(component)) {
    return {label->Caption()};
  } else if (auto* button = dynamic_cast<TButton*>(component)) {
    return {button->Caption()};
  } else if (auto* page = dynamic_cast<TTabSheet*>(component)) {
    return {page->Caption()};
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(component)) {
    return {edit->Text()};
  } else if (auto* box = dynamic_cast<TComboBox*>(component)) {
    return {box->Text()};
  }
  ADD_FAILURE() << component->Name() << " shows no " << (part.empty() ? "text" : part);
  return {};
}

// The window object's own property lines in the definition (before its first component).
std::vector<String> FormPropertyLines() {
  const ResourceBlock* definition = FindModuleResource("TFORM1", "DFM");
  if (definition == nullptr) return {};
  const String text(reinterpret_cast<const char*>(definition->data), definition->size);
  std::vector<String> lines;
  size_t start = text.find('\n') + 1;  // after "object Form1: TForm1"
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    String line = text.substr(start, end == String::npos ? String::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("object ") != String::npos) break;
    lines.push_back(line.substr(line.find_first_not_of(' ')));
    if (end == String::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void ExpectWindowDefinition(TForm* form) {
  const TWindowRow* row = nullptr;
  for (const TWindowRow& r : Rows())
    if (r.program == TCM_LOOKUP_PROGRAM) row = &r;
  ASSERT_NE(row, nullptr) << "no window row for " TCM_LOOKUP_PROGRAM;

  // Single fixed border, the close box only, centred on the screen, not rescaled for the DPI.
  EXPECT_EQ(form->BorderStyle(), bsSingle);
  EXPECT_EQ(form->BorderIcons(), std::set<TBorderIcon>{biSystemMenu});
  EXPECT_EQ(form->Position(), poScreenCenter);
  const std::vector<String> properties = FormPropertyLines();
  EXPECT_NE(std::find(properties.begin(), properties.end(), "Scaled = False"), properties.end());
  EXPECT_EQ(form->ClientWidth(), row->clientWidth);
  EXPECT_EQ(form->ClientHeight(), row->clientHeight);

  for (const TFixedText& fixed : row->texts) {
    SCOPED_TRACE(fixed.component + (fixed.part.empty() ? "" : "." + fixed.part));
    TComponent* component = form->FindComponent(fixed.component);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(ShownText(component, fixed.part), fixed.text);
  }
  for (const TSize& size : row->sizes) {
    SCOPED_TRACE(size.component);
    auto* control = dynamic_cast<TControl*>(form->FindComponent(size.component));
    ASSERT_NE(control, nullptr);
    if (size.width >= 0) {
      EXPECT_EQ(control->Width(), size.width);
    }
    if (size.height >= 0) {
      EXPECT_EQ(control->Height(), size.height);
    }
  }
}
