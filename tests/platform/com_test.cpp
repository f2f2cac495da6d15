#include "platform/com.h"

#include <gtest/gtest.h>

#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

class ComTest : public testing::Test {
protected:
    const ComScope com;
    const ComObject dictionary = *ComObject::create(L"Scripting.Dictionary");
};

TEST_F(ComTest, PassesArgumentsInOrderAndWritesIndexedProperties) {
    ASSERT_TRUE(dictionary.call(L"Add", {"键", "值"}));
    ASSERT_TRUE(dictionary.put(L"item", "bytes", Variant::bytes({"a\0b", 3})));
    ASSERT_TRUE(dictionary.call(L"Add", {7, true}));

    EXPECT_EQ(dictionary.get(L"Count").as_text(), "3");
    EXPECT_EQ(dictionary.get(L"Item", {"键"}).as_text(), "值");
    EXPECT_EQ(dictionary.get(L"Item", {"bytes"}).as_bytes(), std::string("a\0b", 3));
    EXPECT_NE(dictionary.get(L"Exists", {7}).as_integer(), 0);

    const ComObject expression = *ComObject::create(L"VBScript.RegExp");
    ASSERT_TRUE(expression.put(L"Pattern", "b"));
    EXPECT_EQ(expression.child(L"Execute", {"abc"}).get(L"Count").as_integer(), 1);
}

TEST_F(ComTest, NestedArraysSurviveACall) {
    const Variant pair[] = {3, omitted};
    const Variant rows[] = {"first", Variant::array(pair)};
    ASSERT_TRUE(dictionary.call(L"Add", {1, Variant::array(rows)}));

    VARIANT key{};
    key.vt = VT_I4;
    key.lVal = 1;
    DISPPARAMS arguments{.rgvarg = &key, .cArgs = 1};
    VARIANT back{};
    const ScopeExit clear([&] { VariantClear(&back); });
    dictionary.dispatch()->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &arguments,
                                  &back, nullptr, nullptr);
    ASSERT_EQ(back.vt, VT_ARRAY | VT_VARIANT);
    const VARIANT& second = static_cast<VARIANT*>(back.parray->pvData)[1];
    ASSERT_EQ(second.vt, VT_ARRAY | VT_VARIANT);
    const auto* inner = static_cast<VARIANT*>(second.parray->pvData);
    EXPECT_EQ(inner[0].lVal, 3);
    EXPECT_EQ(inner[1].scode, DISP_E_PARAMNOTFOUND);
}

TEST_F(ComTest, TellsEveryKindOfFailure) {
    const Result<ComObject> unknown = ComObject::create(L"No.Such.Class");
    ASSERT_FALSE(unknown);
    EXPECT_TRUE(contains_text(unknown.reason(), "No.Such.Class"));

    EXPECT_FALSE(dictionary.call(L"NoSuchMember"));
    EXPECT_FALSE(dictionary.call(L"Remove", {"absent"}));
    EXPECT_FALSE(dictionary.put(L"Count", 1));
    EXPECT_FALSE(dictionary.child(L"Count").child(L"Font").put(L"Size", 11));
    EXPECT_EQ(dictionary.get(L"NoSuchMember").as_integer(), 0);
}

}  // namespace
}  // namespace corvanta
