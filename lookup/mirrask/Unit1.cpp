#include "Unit1.h"

#include "BuildSettings.h"

TForm1* Form1 = nullptr;

namespace {

const ArticleSettings kMirrask = {
    .lookup =
        {
            .productCode = "Mirrask",
            .databaseResource = "data",
            .captionSeparator = " ",
            .captionEnding = " [免费版]",
            .firstQuery = "Select * from Article",
            .listStatement = "Select id,标题,内容 from Article order by id desc",
            .searchStatements = {{"", "Select * from Article where 标题 like :P "}},
            .reloadStatement = "Select * from Article",
            .versionPanel = true,
        },
    .pageRewrites = {{"【", "\r\n【"}, {"#", ""}},
    .updateMessage = "请在官方首页自行查找软件栏目.",
};

// The unit's start and end steps: OLE once more on top of the application object's.
const TOleUnitSteps kOleUnitSteps;

}  // namespace

TForm1::TForm1(TComponent* Owner) : TArticleForm(Owner, kMirrask) {
  Bind("Label8", Label8);
  Bind("Label9", Label9);
  RegisterHandler("Label8Click", &TForm1::Label8Click);
  RegisterHandler("Label9Click", &TForm1::Label9Click);
}

void TForm1::Label8Click(TObject*) { OpenSite(build_settings::kMakerHost); }

void TForm1::Label9Click(TObject*) { OpenSite(build_settings::kPartnerHost); }
