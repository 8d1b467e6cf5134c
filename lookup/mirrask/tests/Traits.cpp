/*
 * Gives the shared article tests Mirrask's expected values; the rewritten text has a line break
 * before both 【 marks, even the leading one, and no #.
 */
#include "ArticleTraits.h"
#include "BuildSettings.h"

const ArticleTraits kProgram = {
    .title = "Mirrask",
    .version = "1.3",
    .panelWidths = {400, 350, 150},
    .keyField = "id",
    .updateMessage = "请在官方首页自行查找软件栏目.",
    .rewrittenCold = "\r\n【病因】外感风寒\r\n【治法】解表",
    .rewritesMarks = true,
    .links = {{"Image1", build_settings::kMakerHost},
              {"Label5", build_settings::kMakerHost},
              {"Label8", build_settings::kMakerHost},
              {"Label9", build_settings::kPartnerHost}},
};
