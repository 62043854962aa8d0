// Writes the small seed corpus of each fuzz target:
//   fuzz_seed_generator <corpus folder> <source folder>
// Seeds are made with the client's own writers (frames, zlib streams,
// encrypted records), so they start the fuzzers on well-formed input.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include "protocol/channel/action_event.pb.h"
#include "protocol/channel/authorize_request.pb.h"
#include "protocol/channel/points_full_balance_update_event.pb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {

QDir s_out;

void Write(const char* target, const std::string& name, const std::string& bytes)
{
    s_out.mkpath(target);
    QFile file(s_out.filePath(QString::fromLatin1(target) + "/" + QString::fromStdString(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

std::string Frame(CProtoLayerCommon& message, bool compress)
{
    int length = 0;
    char* buffer = nullptr;
    if (message.Serialize(length, buffer, compress) != 0)
        std::exit(1);
    std::string frame(buffer, size_t(length));
    delete[] buffer;
    return frame;
}

std::string RawFrame(int32_t classId, const std::string& payload)
{
    const uint32_t length = uint32_t(payload.size() + 5);
    std::string frame;
    for (int shift : {24, 16, 8, 0})
        frame += char((length >> shift) & 0xFF);
    frame += char(0);
    for (int shift : {24, 16, 8, 0})
        frame += char((uint32_t(classId) >> shift) & 0xFF);
    return frame + payload;
}

std::string Compressed(const std::string& text)
{
    std::vector<std::uint8_t> out;
    if (!CProtoLayerCommon::EncodeCompressed(text.data(), text.size(), out))
        std::exit(1);
    return std::string(out.begin(), out.end());
}

void Frames()
{
    CProtoLayerCommon action(10029);
    auto* event = dynamic_cast<gen::ActionEvent*>(action.GetCommonMsg());
    event->set_container_code(123456);
    event->set_action_sequence(7);
    CProtoLayerCommon authorize(10013);
    auto* request = dynamic_cast<gen::AuthorizeRequest*>(authorize.GetCommonMsg());
    request->set_container_code(77);
    request->set_password("secret");
    gen::PointsFullBalanceUpdateEvent partial; // lacks its required field
    partial.mutable_point_balance()->set_val(12345);
    partial.mutable_point_balance()->set_scale(2);

    const std::string ping = RawFrame(60005, "");
    const std::string stream = Frame(action, false) + Frame(authorize, true) + ping +
                               RawFrame(60121, partial.SerializePartialAsString()) + RawFrame(60121, "");
    // First byte: the chunking seed.
    Write("fuzz_frames", "ping", std::string(1, '\x01') + ping);
    Write("fuzz_frames", "action", std::string(1, '\x10') + Frame(action, false));
    Write("fuzz_frames", "compressed", std::string(1, '\x22') + Frame(action, true));
    Write("fuzz_frames", "incomplete", std::string(1, '\x05') + RawFrame(60121, ""));
    Write("fuzz_frames", "stream", std::string(1, '\x07') + stream);
    Write("fuzz_frames", "partial-tail", std::string(1, '\x03') + stream.substr(0, stream.size() - 3));
    Write("fuzz_frames", "bad-length", std::string(1, '\x02') + ping + std::string("\x00\x00\x00\x02", 4));
}

void Inflate()
{
    const std::string text = "{\"tables\":[1,2,3],\"name\":\"Sunday Million\"} repeated repeated repeated";
    const std::string zipped = Compressed(text);
    Write("fuzz_inflate", "text", zipped);
    Write("fuzz_inflate", "empty", Compressed(""));
    Write("fuzz_inflate", "truncated", zipped.substr(0, zipped.size() / 2));
    Write("fuzz_inflate", "trailing", zipped + "tail");
    Write("fuzz_inflate", "zeros", Compressed(std::string(20000, '\0')));
}

void Xml(const QDir& sources)
{
    auto document = [](char reader, const std::string& text) { return std::string(1, reader) + text; };
    QFile config(sources.filePath("qml/PokerShared/common/xml/poker_config.xml"));
    if (config.open(QIODevice::ReadOnly)) {
        const std::string text = config.readAll().toStdString();
        Write("fuzz_xml_config", "poker_config-wrapper", document('\0', text));
        Write("fuzz_xml_config", "poker_config-loader", document('\1', text));
    }
    const std::string small = "<config><param name=\"server-list\"><server host=\"127.0.0.1\" port=\"8443\"/></param>"
                              "<param name=\"modules\" value=\"1\"><param name=\"lobby\">3</param></param>"
                              "<param name=\"assert_masks\"><info>-1</info></param><text>a &amp; b</text></config>";
    Write("fuzz_xml_config", "small-wrapper", document('\0', small));
    Write("fuzz_xml_config", "small-loader", document('\1', small));
    Write("fuzz_xml_config", "entities", document('\0', "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><a b='&e;'>&e;</a>"));
}

void Helpers()
{
    auto text = [](char group, const std::string& s) { return std::string(1, group) + s; };
    Write("fuzz_helpers", "htcmd", text(0, "htcmd:Command=OpenTable&TableId=3&ClientTrackingID=42&token=abc"));
    Write("fuzz_helpers", "htcmd-spaces", text(0, "htcmd: Command = OpenTournament & TournamentCode = 9 "));
    Write("fuzz_helpers", "deeplink", text(1, "-browser\npokerclient://open?table=9&seat=2\nC:\\file"));
    Write("fuzz_helpers", "json", text(2, "{\"classId\":102,\"clientTrackingId\":\"77\",\"list\":[{\"code\":\"a\",\"n\":\"1\"}]}"));
    Write("fuzz_helpers", "json-eq", text(2, "{a=1,b=%7Bx%7D,c=\"q\"}"));
    Write("fuzz_helpers", "json-arrays", text(2, "[[1,2],[\"a\",{\"b\":3}]]"));
    Write("fuzz_helpers", "url", text(3, "https://cashier.example/pay?tableId=12&token=%24TOKEN%24&x=a%20b#frag"));
    Write("fuzz_helpers", "url-html", text(3, "&lt;b&gt;&amp;&quot;&#39; ?a=1&&b=2"));
}

void Records()
{
    const CCryptEncryptWrapper crypt;
    std::string buffer;
    for (const char* line : {"17.12.26 10:00:00:000 CMN DBG th(1)|hello\n", "second line\n", ""}) {
        const std::vector<unsigned char> cipher = crypt.encrypt(line);
        uint64_t length = cipher.size();
        for (int i = 0; i < 8; ++i)
            buffer += char((length >> (8 * i)) & 0xFF);
        buffer.append(cipher.begin(), cipher.end());
    }
    Write("fuzz_records", "log", buffer);
    Write("fuzz_records", "log-cut", buffer.substr(0, buffer.size() - 5));
    const std::vector<unsigned char> one = crypt.encrypt("one record");
    Write("fuzz_records", "cipher", std::string(one.begin(), one.end()));
}

void AccountReplies()
{
    Write("fuzz_account_reply", "login",
          R"({"username":"ann","userId":"7","sessionToken":{"sessionToken":"t"},"errorCode":0})");
    Write("fuzz_account_reply", "checks",
          R"({"sessionValidationData":{"SessionValidationByTCVersionData":[{"tcVersionUrl":"https://x/t",)"
          R"("termVersionReference":"r"}],"SessionValidationByBirthdateData":[true],)"
          R"("SessionValidationByPasswordChangeData":[{"passwordPolicy":1}],)"
          R"("SessionValidationByGeolocationData":[{"license":"l"}]}})");
    Write("fuzz_account_reply", "error", R"({"errorCode":22,"actions":{"PlayerActionShowMessage":[{"message":"m"}]}})");
    Write("fuzz_account_reply", "form", "username=ann&password=p%20w&sessionToken=t");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <source folder>\n", argv[0]);
        return 2;
    }
    s_out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!s_out.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    Frames();
    Inflate();
    Xml(QDir(QString::fromLocal8Bit(argv[2])));
    Helpers();
    Records();
    AccountReplies();
    return 0;
}
