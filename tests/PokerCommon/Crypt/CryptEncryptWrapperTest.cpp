#include "../Logging/LogTestSupport.h"

#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/Crypt/CSignalSafeEncryptor.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace logtest;

namespace {
std::vector<unsigned char> Bytes(const std::string& s)
{
    return std::vector<unsigned char>(s.begin(), s.end());
}
QByteArray Q(const std::vector<unsigned char>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}
std::string Record(const std::vector<unsigned char>& cipher)
{
    std::string r(8, '\0');
    for (int i = 0; i < 8; ++i)
        r[size_t(i)] = char((uint64_t(cipher.size()) >> (8 * i)) & 0xFF);
    return r + std::string(cipher.begin(), cipher.end());
}
} // namespace

TEST(CryptEncryptWrapper, CipherSizeIsWholeBlocksAndOpenSslAgrees)
{
    CCryptEncryptWrapper crypt;
    const struct { size_t plain; size_t cipher; } cases[] = {
        {0, 16}, {1, 16}, {15, 16}, {16, 32}, {40, 48}, {48, 64}};
    for (const auto& c : cases) {
        std::string text(c.plain, 'a');
        for (size_t i = 0; i < c.plain; ++i)
            text[i] = char('a' + i % 26);
        auto cipher = crypt.encrypt(text);
        ASSERT_EQ(cipher.size(), c.cipher) << c.plain;
        EXPECT_EQ(crypt.decrypt(cipher), text);
        EXPECT_EQ(crypt.encrypt(text), cipher);   // fixed IV: same bytes
        QByteArray plain;
        ASSERT_TRUE(OpenSslDecrypt(Q(cipher), crypt.Key(), crypt.IV(), plain));
        EXPECT_EQ(plain.toStdString(), text);
    }
}

TEST(CryptEncryptWrapper, BinaryRoundTripAndDamagedInputFail)
{
    CCryptEncryptWrapper crypt;
    std::vector<unsigned char> data;
    for (int i = 0; i < 300; ++i)
        data.push_back(static_cast<unsigned char>(i * 7));
    auto cipher = crypt.encryptBinary(data);
    EXPECT_EQ(crypt.decryptBinary(cipher), data);

    EXPECT_TRUE(crypt.decryptBinary(std::vector<unsigned char>(17, 1)).empty());
    auto damaged = crypt.encrypt("hello world");
    damaged.back() ^= 0x01;
    EXPECT_NE(crypt.decrypt(damaged), "hello world");

    CCryptEncryptWrapper other(std::string(32, 'k'), std::string(16, 'i'));
    EXPECT_NE(other.encrypt("x"), crypt.encrypt("x"));
    CCryptEncryptWrapper shortKey("short", std::string(16, 'i'));
    EXPECT_TRUE(shortKey.encrypt("x").empty());
    CCryptEncryptWrapper defaults("", "");
    EXPECT_EQ(defaults.encrypt("x"), crypt.encrypt("x"));
}

TEST(CryptEncryptWrapper, DecryptBufferWalksRecords)
{
    CCryptEncryptWrapper crypt;
    const std::string a = Record(crypt.encrypt("first\n"));
    const std::string b = Record(crypt.encrypt("second\n"));
    const std::string c = Record(crypt.encrypt("third\n"));
    const std::string empty(8, '\0');   // a record of length 0

    const struct {
        std::string buffer;
        bool result;
        std::vector<std::string> lines;
    } cases[] = {
        {a + b, true, {"first\n", "second\n"}},
        {a + b + c.substr(0, c.size() - 3), false, {"first\n", "second\n"}},
        {a + b + c.substr(0, 5), false, {"first\n", "second\n"}},
        {a + empty + b, true, {"first\n", "", "second\n"}},
        {std::string(), true, {}},
    };
    for (const auto& t : cases) {
        Collected().clear();
        EXPECT_EQ(CCryptEncryptWrapper::decryptBuffer(t.buffer.data(), int(t.buffer.size()),
                                                      &Collect),
                  t.result);
        EXPECT_EQ(Collected(), t.lines);
    }
    EXPECT_FALSE(CCryptEncryptWrapper::decryptBuffer(a.data(), int(a.size()), nullptr));
}

TEST(CryptEncryptWrapper, BadRecordIsAReturnedFailure)
{
    CCryptEncryptWrapper crypt;
    std::string good = Record(crypt.encrypt("good\n"));
    // Length 17 (not whole blocks) and a huge length running past the end.
    std::string odd(8, '\0');
    odd[0] = 17;
    odd += std::string(17, 'z');
    std::string huge(8, '\xff');
    const std::string cases[] = {good + odd + good, good + huge + "abc"};
    for (const std::string& buffer : cases) {
        Collected().clear();
        EXPECT_FALSE(
            CCryptEncryptWrapper::decryptBuffer(buffer.data(), int(buffer.size()), &Collect));
        ASSERT_FALSE(Collected().empty());
        EXPECT_EQ(Collected()[0], "good\n");
    }
    // The bad record in the middle does not hide the one after it.
    Collected().clear();
    CCryptEncryptWrapper::decryptBuffer(cases[0].data(), int(cases[0].size()), &Collect);
    EXPECT_EQ(Collected(), (std::vector<std::string>{"good\n", "", "good\n"}));
}

TEST(CryptEncryptWrapper, SignalSafeRecordsMatchTheOrdinaryOnes)
{
    CCryptEncryptWrapper crypt;
    CSignalSafeEncryptor fast(crypt.Key(), crypt.IV());
    ASSERT_TRUE(fast.Valid());
    const std::string cases[] = {"", "a", std::string(15, 'b'), std::string(16, 'c'),
                                 std::string(5000, 'd') + "\n"};
    for (const std::string& text : cases) {
        QTemporaryFile f;
        ASSERT_TRUE(f.open());
        const size_t half = text.size() / 3;
        int64_t n = fast.WriteRecord(f.handle(), text.data(), half, text.data() + half,
                                     text.size() - half);
        f.seek(0);
        QByteArray written = f.readAll();
        EXPECT_EQ(n, written.size());
        EXPECT_EQ(written.toStdString(), Record(crypt.encrypt(text))) << text.size();
    }
    EXPECT_FALSE(CSignalSafeEncryptor("short", std::string(16, 'i')).Valid());
}

TEST(CryptEncryptWrapper, DefaultKeyIsASettingWithTheBuiltInFallback)
{
    const std::string builtInCipher = Q(CCryptEncryptWrapper().encrypt("x")).toStdString();
    EXPECT_EQ(CCryptEncryptWrapper::DefaultKey(), CCryptEncryptWrapper::BuiltInKey());
    EXPECT_EQ(CCryptEncryptWrapper::BuiltInKey().size(), 32u);
    EXPECT_EQ(CCryptEncryptWrapper::BuiltInIV().size(), 16u);

    const std::string key(32, 'K'), iv(16, 'V');
    qputenv(CCryptEncryptWrapper::kKeyEnvironment, QByteArray(key.data(), 32).toHex());
    qputenv(CCryptEncryptWrapper::kIVEnvironment, QByteArray(iv.data(), 16).toHex());
    CCryptEncryptWrapper::SetDefaultKeyAndIV("", "");   // read the environment again
    EXPECT_EQ(CCryptEncryptWrapper::DefaultKey(), key);
    EXPECT_EQ(CCryptEncryptWrapper().encrypt("x"), CCryptEncryptWrapper(key, iv).encrypt("x"));

    qputenv(CCryptEncryptWrapper::kKeyEnvironment, "not-hex");
    CCryptEncryptWrapper::SetDefaultKeyAndIV("", "");
    EXPECT_EQ(CCryptEncryptWrapper::DefaultKey(), CCryptEncryptWrapper::BuiltInKey());
    EXPECT_EQ(CCryptEncryptWrapper::DefaultIV(), iv);

    EXPECT_FALSE(CCryptEncryptWrapper::SetDefaultKeyAndIV("short", iv));
    qunsetenv(CCryptEncryptWrapper::kKeyEnvironment);
    qunsetenv(CCryptEncryptWrapper::kIVEnvironment);
    CCryptEncryptWrapper::SetDefaultKeyAndIV("", "");
    EXPECT_EQ(Q(CCryptEncryptWrapper().encrypt("x")).toStdString(), builtInCipher);
}
