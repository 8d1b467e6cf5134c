/*
 * Holds one constant record of the values expected of this program; all three controls in its link
 * list lead to the maker's host.
 */
#include "ArticleTraits.h"
#include "BuildSettings.h"

const ArticleTraits kProgram = {
    .title = "Tolvery",
    .version = "1.3.20200929",
    .panelWidths = {400, 260},
    .keyField = "编号",
    .updateMessage = "请在官方首页自行查找软件信息接口.",
    .rewrittenCold = "【病因】#外感风寒#【治法】解表",
    .rewritesMarks = false,
    .links = {{"Image1", build_settings::kMakerHost},
              {"Label5", build_settings::kMakerHost},
              {"Button2", build_settings::kMakerHost}},
};
