/*
 * Configures the shared article browser with one constant settings object and adds a button that
 * opens the maker's site; listing and searching are left to the base form.
 */
#include "Unit1.h"

#include "BuildSettings.h"

TForm1* Form1 = nullptr;

namespace {

// The single search statement compares 标题 alone through :P, while the list statement puts the
// highest 编号 first.
const ArticleSettings kTolvery = {
    .lookup =
        {
            .productCode = "Tolvery",
            .databaseResource = "data",
            .captionSeparator = " ",
            .captionEnding = " [免费版]",
            .firstQuery = "Select * from Article",
            .listStatement = "Select 编号,标题,内容 from Article order by 编号 desc",
            .searchStatements = {{"", "Select * from Article where 标题 like :P "}},
            .reloadStatement = "Select * from Article",
            .versionPanel = true,
        },
    .pageRewrites = {},
    .updateMessage = "请在官方首页自行查找软件信息接口.",
};

// The unit's start and end steps: OLE once more on top of the application object's.
const TOleUnitSteps kOleUnitSteps;

}  // namespace

// The base form is built from the settings before the button and its handler are registered by
// name.
TForm1::TForm1(TComponent* Owner) : TArticleForm(Owner, kTolvery) {
  Bind("Button2", Button2);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
}

void TForm1::Button2Click(TObject*) { OpenSite(build_settings::kMakerHost); }
