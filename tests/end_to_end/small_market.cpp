#include "end_to_end/small_market.h"

namespace corvanta {
namespace {

MadeUpStock complete_stock() {
    return {
        .code = "010001",
        .name = "样例纸鸢",
        .business = "纸鸢的 研发 和销售",
        .concepts = {"虚构能源", "纸鸢概念"},
        .cost = R"("TotalScore":85,"JGCYD":0.4567,"JGCYDType":"高度控盘",
            "ZLCB":12.3,"ZLCB20R":11.456,"ZLCB60R":10)",
        .research = R"("sdltgd":[
            {"sdltgd":[
                {"gdmc":"虚构甲","cgs":"123,456,789","zj":"1,234,567","bdbl":"5.5%","zltgbcgbl":"6.77%"},
                {"gdmc":"虚构乙","cgs":"5,000","zj":"-20,000","bdbl":"-80%","zltgbcgbl":"0.01%"},
                {"gdmc":"虚构丙","cgs":"40,000","zj":"不变","bdbl":"--","zltgbcgbl":"--"}]},
            {"sdltgd":[{"gdmc":"上期股东","cgs":"1","zj":"新进"}]}],
            "xsjj":[{"jjsj":"2021-01-15","jjsl":"35.78万","jjgzltgbbl":"1.2%","gplx":"首发限售"},
                    {"jjsj":"2022-02-16","jjsl":"1亿","jjgzltgbbl":"9%","gplx":"更晚一批"}],
            "zlcc":[{"ccgs":"1"},{},{},{},{},{},{"ccgs":"7"},
                    {"ccgs":"88000000","ccjs":"42","zltgbbl":"12.5%","zltgbl":"10.25%"}],
            "gdrs":[{"gdrs":"3.21万","rjltg":"5432","gj":"12.80","cmjzd":"较集中"},
                    {"gdrs":"9万","rjltg":"9","gj":"9","cmjzd":"上期"}])",
        .forecast = R"("thisYearEps":"1.23456","nextYearEps":"2.00049","afterYearEps":"0.5000")",
        .preview = R"("ndate":"2020-04-18T00:00:00","forecastl":"123456789","forecastt":"250000000",
            "increasel":"5","increaset":"20","yearearlier":-98765432.1,"forecasttype":"预增")",
        .holder_count = R"("NoticeDate":"2020-04-15T00:00:00","HolderNum":12345,
            "PreviousHolderNum":12745,"HolderNumChange":-400,"HolderNumChangeRate":-3.14159,
            "RangeChangeRate":"8.50","EndDate":"2020-03-31T00:00:00",
            "PreviousEndDate":"2019-12-31T00:00:00","HolderAvgCapitalisation":123456.78,
            "HolderAvgStockQuantity":9950,"TotalCapitalisation":987654321000,
            "CapitalStock":2000000000)"};
}

// The second byte of 億 is that of "|", and the second byte of 誠 that of a backslash.
MadeUpStock awkward_stock() {
    return {
        .code = "310002",
        .name = "样例沙漏",
        .business = "沙漏|億万\r\n刻度",
        .concepts = {"样例億", "样例誠"},
        .cost = R"("TotalScore":60.5,"JGCYD":"-","JGCYDType":"不控盘",
                "ZLCB":0.125,"ZLCB20R":"-","ZLCB60R":1234.5)",
        .research = R"("sdltgd":[{"sdltgd":[
                {"gdmc":"億|誠\r\n\"丁\"","cgs":"--","zj":"新进","bdbl":"--","zltgbcgbl":"2%"}]}],
                "xsjj":[{"jjsj":"2021-03-01","jjsl":"","jjgzltgbbl":"--","gplx":"--"}],
                "zlcc":[{"ccgs":"1","ccjs":"1","zltgbbl":"1%","zltgbl":"1%"}],
                "gdrs":[{"gdrs":"--","rjltg":"--","gj":"3.05","cmjzd":"--"}])",
        .forecast = R"("thisYearEps":"-0.0125","nextYearEps":"","afterYearEps":"-")",
        .preview = R"("ndate":"2020-04-19T00:00:00","forecastl":"-1234567","forecastt":"12345.6789",
                "increasel":"-20","increaset":"-10","yearearlier":1234,"forecasttype":"略减")"};
}

MadeUpStock sparse_stock() {
    return {.code = "610003",
            .name = "样例风铃",
            .business = "风铃",
            .cost = R"("TotalScore":70,"JGCYD":0.2,"JGCYDType":"轻度控盘",
                "ZLCB":5,"ZLCB20R":6,"ZLCB60R":7)",
            .research = R"("sdltgd":[],"xsjj":[],"zlcc":[],"gdrs":[])",
            .preview = R"("ndate":"2020-04-17T00:00:00","forecastl":"","forecastt":"98765",
                "increasel":"40","increaset":"-","yearearlier":0,"forecasttype":"续盈")",
            .holder_count = R"("NoticeDate":"2020-04-30T00:00:00","HolderNum":800,
                "PreviousHolderNum":"-","HolderNumChange":"-","HolderNumChangeRate":"-",
                "RangeChangeRate":"","EndDate":"2020-03-31T00:00:00","PreviousEndDate":"",
                "HolderAvgCapitalisation":"-","HolderAvgStockQuantity":50,
                "TotalCapitalisation":1500000,"CapitalStock":499999)"};
}

MadeUpStock stock_of_no_exchange() {
    return {.code = "810004",
            .name = "样例罗盘",
            .business = "罗盘",
            .concepts = {"罗盘概念"},
            .cost = R"("TotalScore":50,"JGCYD":1,"JGCYDType":"完全控盘",
                "ZLCB":1,"ZLCB20R":2,"ZLCB60R":3)",
            .research = R"("sdltgd":[{"sdltgd":[
                {"gdmc":"虚构戊","cgs":"10,000","zj":"0","bdbl":"--","zltgbcgbl":"100%"}]}])",
            .forecast = R"("thisYearEps":1,"nextYearEps":2,"afterYearEps":3)"};
}

}  // namespace

std::vector<MadeUpStock> small_market() {
    return {complete_stock(), awkward_stock(), sparse_stock(), stock_of_no_exchange()};
}

}  // namespace corvanta
