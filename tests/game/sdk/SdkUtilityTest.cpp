/*
 * Checks the helpers that read loosely typed JSON, turn server answers into records and encode
 * keys, together with the logging switch and the settings they lean on. JSON text passes through a
 * parser that accepts objects alone, then through a record's own Parse, and finally to a callback.
 * The encoder is compared with hand-worked values and with a slow bit-by-bit model on generated
 * bytes. It adds a base code read from the settings, so the last tests build their own world to
 * see what happens when those settings are absent or when a new engine starts.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/core/Random.h"
#include "game/sdk/JsonExtension.h"
#include "game/sdk/JsonHelper.h"
#include "game/sdk/LogUtil.h"
#include "game/sdk/MD5Code.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/ServerResultCall.h"

#include <cstdint>

using Json = nlohmann::ordered_json;

namespace {

class SdkUtilityTest : public SdkFixture {};

// A record the common module could ask for.
struct Reply : IResult {
    // The -1 marks a record whose Parse never ran. A parsed object without a status gives 0
    // instead, so the tests can tell an untouched record from a poor answer.
    int status = -1;
    std::string msg;
    void Parse(const Json& dict) override {
        status = JsonExtension::optInt(&dict, "status", 0);
        msg = dict.value("msg", "");
    }
};

// The encoder's values with base 0, taken bit by bit: groups of 6 from the start, the rest padded with zeros.
std::vector<int> Groups(const std::string& bytes) {
    // Worked for "M", byte 77: the bits are 01001101, padded to 010011 010000, which gives 19 and
    // 16.
    std::vector<int> bits;
    for (unsigned char c : bytes)
        for (int b = 7; b >= 0; --b)
            bits.push_back((c >> b) & 1);
    // An empty string has no bits, and 0 is a multiple of 6, so it gets no padding and gives no
    // groups.
    while (bits.size() % 6 != 0)
        bits.push_back(0);
    std::vector<int> out;
    for (size_t i = 0; i < bits.size(); i += 6) {
        int v = 0;
        for (size_t j = 0; j < 6; ++j)
            v = v * 2 + bits[i + j];
        out.push_back(v);
    }
    return out;
}

// Reading through unsigned char keeps bytes above 127 positive where plain char is signed.
std::vector<int> Values(const std::string& encoded) {
    std::vector<int> out;
    for (unsigned char c : encoded)
        out.push_back(c);
    return out;
}

} // namespace

TEST_F(SdkUtilityTest, OptIntReadsTheValuesTextOrFallsBack) {
    // The number 2.0 reads as 2, while the text "1.5" does not count as an integer and yields the
    // fallback.
    const Json dict = Json::parse(
        R"({"n": 1, "t": "1", "w": 2.0, "e": "", "x": "x", "z": null, "h": "1.5", "neg": "-3", "o": {"a":1}})");
    struct Case {
        const char* key;
        int want;
    };
    for (const Case& c : std::vector<Case>{{"n", 1},
                                           {"t", 1},
                                           {"w", 2},
                                           {"neg", -3},
                                           {"e", 9},
                                           {"x", 9},
                                           {"z", 9},
                                           {"h", 9},
                                           {"o", 9},
                                           {"missing", 9}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(JsonExtension::optInt(&dict, c.key, 9), c.want);
    }
    EXPECT_EQ(JsonExtension::optInt(nullptr, "n", 9), 9);
}

TEST_F(SdkUtilityTest, OnlyJsonObjectsParse) {
    EXPECT_TRUE(JsonHelper::ParseToJson(R"({"a":1})"));
    for (const char* s : {"", "[1]", "3", "\"text\"", "{broken", "null"}) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(JsonHelper::ParseToJson(s));
    }
}

TEST_F(SdkUtilityTest, ResultCallsGiveAnEmptyRecordForAnythingButAnObject) {
    std::vector<Reply> got;
    // Keeps a copy of each record, so the checks can run after the calls are over.
    const std::function<void(Reply&)> keep = [&](Reply& r) { got.push_back(r); };
    ServerResultCall::Call<Reply>(R"({"status":"1","msg":"ok"})", keep);
    ServerResultCall::Call<Reply>("[1,2]", keep);
    ServerResultCall::Call<Reply>("", keep);
    // An empty callback must be tolerated without a call, which is why three records are expected
    // from four calls.
    ServerResultCall::Call<Reply>("{}", std::function<void(Reply&)>());
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].status, 1);
    EXPECT_EQ(got[0].msg, "ok");
    EXPECT_EQ(got[1].status, -1);
    EXPECT_EQ(got[2].status, -1);
}

TEST_F(SdkUtilityTest, EncodedKeysHaveTheGivenLengths) {
    struct Case {
        std::string source;
        size_t length;
    };
    // The length is the bit count divided by 6, rounded up: "abcd" has 32 bits and needs 6 groups.
    // Length counts bytes, not characters, so "中" with its 3 UTF-8 bytes gives 4.
    for (const Case& c : std::vector<Case>{{"", 0},
                                           {"a", 2},
                                           {"ab", 3},
                                           {"abc", 4},
                                           {"abcd", 6},
                                           {"abcde", 7},
                                           {"abcdef", 8},
                                           {"abcdefg", 10},
                                           {"中", 4},
                                           {"中文", 8}}) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(MD5Code::Encode(c.source).size(), c.length);
    }
}

TEST_F(SdkUtilityTest, EncodedKeysCarryTheBitsInSixBitGroups) {
    // Known layouts: highest bit first, the leftover bits shifted up to fill the last group.
    EXPECT_EQ(Values(MD5Code::Encode("M", 0)), (std::vector<int>{19, 16}));
    EXPECT_EQ(Values(MD5Code::Encode("Ma", 0)), (std::vector<int>{19, 22, 4}));
    EXPECT_EQ(Values(MD5Code::Encode("Man", 0)), (std::vector<int>{19, 22, 5, 46}));
    EXPECT_EQ(Values(MD5Code::Encode("Mana", 0)), (std::vector<int>{19, 22, 5, 46, 24, 16}));
    // The bytes E4 B8 AD split into 111001 001011 100010 101101, so bytes above 127 must not be
    // sign-extended on the way.
    EXPECT_EQ(Values(MD5Code::Encode("中", 0)), (std::vector<int>{57, 11, 34, 45}));
    EXPECT_EQ(Values(MD5Code::Encode("\xff\xff", 0)), (std::vector<int>{63, 63, 60}));

    // The fixed seed gives the same bytes on each run. Lengths 0 to 39 cover all three remainders
    // modulo 3, and so each amount of padding.
    eng::Random::InitState(99);
    for (int n = 0; n < 40; ++n) {
        std::string bytes;
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<char>(eng::Random::Range(0, 256)));
        SCOPED_TRACE(n);
        EXPECT_EQ(Values(MD5Code::Encode(bytes, 0)), Groups(bytes));
    }
}

TEST_F(SdkUtilityTest, EncodingAddsTheConfiguredBaseCode) {
    EXPECT_EQ(SdkSettings::md5BaseCode(), 48);
    // Each group gets 48 added: 19, 22, 5 and 46 become 67, 70, 53 and 94, the codes of C, F, 5
    // and ^.
    EXPECT_EQ(MD5Code::Encode("Man"), "CF5^");
    EXPECT_EQ(MD5Code::Encode("buyItem_13"), MD5Code::Encode("buyItem_13"));
    EXPECT_NE(MD5Code::Encode("buyItem_13"), MD5Code::Encode("buyItem_14"));
}

TEST(SdkLogUtilTest, TheLoggingSwitchStartsOnInEveryEngine) {
    {
        TestWorld w;
        EXPECT_TRUE(LogUtil::showLog);
        EXPECT_EQ(LogUtil::tags, (std::vector<std::string>{"net", ""}));
        EXPECT_EQ(LogUtil::Epoch.ToUnixSeconds(), 0);
        // Left off on purpose: the next world must turn the switch on again by itself.
        LogUtil::showLog = false;
    }
    TestWorld next;
    EXPECT_TRUE(LogUtil::showLog);
}

TEST(SdkSettingsTest, MissingSettingsAreLoggedAndReadEmpty) {
    // In this world the settings resource is not found, so the base code falls to 0 and the
    // encoder returns bare group values.
    TestWorld w(TestWorldOptions::Fixtures());
    EXPECT_EQ(SdkSettings::md5BaseCode(), 0);
    EXPECT_EQ(SdkSettings::beianUrl(), "");
    EXPECT_EQ(SdkSettings::dnsProbeAddress(), "");
    EXPECT_GE(w.log().Count(eng::LogLevel::Error, SdkSettings::kResource), 1);
    EXPECT_EQ(MD5Code::Encode("Man"), std::string({19, 22, 5, 46}));
}
