#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include "PokerCommon/Logging/Log.h"
#include "protocol/CCorvaldeExtensions.h"
#include "protocol/ClassIdTable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

constexpr int kCmn = LOGGER_MODULE_CMN;
constexpr int kWrn = LOGGER_LEVEL_WRN;
constexpr int kPrt = LOGGER_LEVEL_PRT;
constexpr char kWithheld[] = "<withheld>";
constexpr std::size_t kZlibChunk = 64 * 1024;

void WriteBigEndian32(char* p, std::uint32_t v)
{
    p[0] = static_cast<char>((v >> 24) & 0xFF);
    p[1] = static_cast<char>((v >> 16) & 0xFF);
    p[2] = static_cast<char>((v >> 8) & 0xFF);
    p[3] = static_cast<char>(v & 0xFF);
}

bool EndsWith(const std::string& s, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Masks every secret string field, at any depth, of a copy made for logging.
void Redact(google::protobuf::Message& message)
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection* refl = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    refl->ListFields(message, &fields);
    for (const FieldDescriptor* f : fields) {
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING && CProtoLayerCommon::IsSecretFieldName(f->name())) {
            if (f->is_repeated()) {
                for (int i = 0; i < refl->FieldSize(message, f); ++i)
                    refl->SetRepeatedString(&message, f, i, kWithheld);
            } else {
                refl->SetString(&message, f, kWithheld);
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int i = 0; i < refl->FieldSize(message, f); ++i)
                    Redact(*refl->MutableRepeatedMessage(&message, f, i));
            } else {
                Redact(*refl->MutableMessage(&message, f));
            }
        }
    }
}

} // namespace

CProtoLayerCommon::CProtoLayerCommon()
{
    Log(kCmn, kWrn, "PLC ProtoLayerCommon [ERROR common message is null!]\n");
}

CProtoLayerCommon::CProtoLayerCommon(int iClassId)
{
    // Not in the initialiser list: m_pExtensions' own initialiser runs after
    // m_pCommonMsg's and would reset it.
    m_pCommonMsg = NewPacket(iClassId, &m_pExtensions);
    if (m_pCommonMsg == nullptr)
        Log(kCmn, kWrn, "PLC ProtoLayerCommon [ERROR common message is null!]\n");
}

CProtoLayerCommon::CProtoLayerCommon(::google::protobuf::Message* pMessage, CCorvaldeExtensions* pExtensions)
    : m_pCommonMsg(pMessage), m_pExtensions(pExtensions)
{
}

CProtoLayerCommon* CProtoLayerCommon::CreateForClassId(int iClassId)
{
    CCorvaldeExtensions* ext = nullptr;
    ::google::protobuf::Message* pMessage = NewPacket(iClassId, &ext);
    return pMessage ? new CProtoLayerCommon(pMessage, ext) : nullptr;
}

CProtoLayerCommon::CProtoLayerCommon(::google::protobuf::Message* pMessage)
    : m_pCommonMsg(pMessage), m_pExtensions(pMessage ? CorvaldeExtensionsOf(pMessage) : nullptr)
{
    if (m_pCommonMsg == nullptr)
        Log(kCmn, kWrn, "PLC ProtoLayerCommon [ERROR common message is null!]\n");
}

CProtoLayerCommon::~CProtoLayerCommon()
{
    Log(kCmn, kPrt, "%s: classID == %d\n", "~CProtoLayerCommon", GetClassId());
    DeletePacket(&m_pCommonMsg);
    m_pExtensions = nullptr;
}

void CProtoLayerCommon::SetCommonMsg(::google::protobuf::Message* pMessage)
{
    if (pMessage == nullptr)
        Log(kCmn, kWrn, "PLC ProtoLayerCommon [ERROR common message is null!]\n");
    m_pCommonMsg = pMessage;
    m_pExtensions = pMessage ? CorvaldeExtensionsOf(pMessage) : nullptr;
}

int CProtoLayerCommon::GetClassId() const
{
    if (m_pCommonMsg == nullptr) {
        Log(kCmn, kWrn, "PLC GetClassId [NULL ptr]\n");
        return -1;
    }
    return m_pExtensions ? m_pExtensions->GetClassId() : 0;
}

int CProtoLayerCommon::SetClassId(int iClassId)
{
    if (m_pExtensions == nullptr) {
        Log(kCmn, kWrn, "PLC SetClassId [NULL ptr]\n");
        return -1;
    }
    m_pExtensions->SetClassId(iClassId);
    return 0;
}

int CProtoLayerCommon::Serialize(int& iLength, char*& pBuffer, bool bCompress)
{
    Log(kCmn, kPrt, "PLC serialize [Enter]\n");
    if (m_pCommonMsg == nullptr) {
        Log(kCmn, kWrn, "PLC serialize [ERROR null ptr!]\n");
        return -1;
    }
    pBuffer = nullptr;
    iLength = -1;

    const std::size_t nEncoded = m_pCommonMsg->ByteSizeLong();
    // Lengths travel as signed 32-bit values, header included.
    if (nEncoded > static_cast<std::size_t>(INT_MAX - kFrameHeaderSize)) {
        Log(kCmn, kWrn, "PLC serialize [ERROR serialize!]\n");
        return -1;
    }
    const int iSize = static_cast<int>(nEncoded);
    Log(kCmn, kPrt, "PLC serialize [size %d]\n", iSize);

    std::unique_ptr<char[]> encoded;
    std::vector<std::uint8_t> compressed;
    const char* pPayload = nullptr;
    int iPayload = 0;
    if (iSize > 0) {
        encoded.reset(new char[iSize]);
        if (!m_pCommonMsg->SerializePartialToArray(encoded.get(), iSize)) {
            Log(kCmn, kWrn, "PLC serialize [ERROR serialize!]\n");
            return -1;
        }
        if (bCompress) {
            if (!EncodeCompressed(encoded.get(), static_cast<std::size_t>(iSize), compressed) ||
                compressed.size() > static_cast<std::size_t>(INT_MAX - kFrameHeaderSize)) {
                Log(kCmn, kWrn, "PLC serialize [Compressing Error]\n");
                return -1;
            }
            Log(kCmn, kPrt, "PLC serialize [Compressing OK]\n");
            pPayload = reinterpret_cast<const char*>(compressed.data());
            iPayload = static_cast<int>(compressed.size());
        } else {
            pPayload = encoded.get();
            iPayload = iSize;
        }
    }

    char* pFrame = new char[static_cast<std::size_t>(iPayload) + kFrameHeaderSize];
    WriteBigEndian32(pFrame, static_cast<std::uint32_t>(iPayload + 5));
    pFrame[4] = static_cast<char>(bCompress ? (kFlagClient | kFlagCompressed) : kFlagClient);
    WriteBigEndian32(pFrame + 5, static_cast<std::uint32_t>(GetClassId()));
    if (iPayload > 0)
        std::memcpy(pFrame + kFrameHeaderSize, pPayload, static_cast<std::size_t>(iPayload));

    Log(kCmn, kPrt, "PLC serialize [Success]\n");
    iLength = iPayload + kFrameHeaderSize;
    pBuffer = pFrame;
    return 0;
}

CProtoLayerCommon::EParseResult CProtoLayerCommon::ParsePayload(int iLength, const char* pData)
{
    Log(kCmn, kPrt, "PLC parse [Enter]\n");
    if (m_pCommonMsg == nullptr) {
        Log(kCmn, kWrn, "PLC parse [ERROR null ptr!]\n");
        return EParseResult::NoMessage;
    }
    if (iLength <= 0 || pData == nullptr) {
        Log(kCmn, kWrn, "PLC parse [ERROR datasize<=0!]\n");
        return EParseResult::NoData;
    }
    // Partial parse first, so that bad bytes and missing required fields can be
    // told apart: the first must not leave a half-filled message behind.
    if (!m_pCommonMsg->ParsePartialFromArray(pData, iLength)) {
        m_pCommonMsg->Clear();
        Log(kCmn, kWrn, "PLC parse [ERROR parsing!]\n");
        return EParseResult::Malformed;
    }
    if (!m_pCommonMsg->IsInitialized()) {
        Log(kCmn, kWrn, "PLC parse [ERROR parsing!]\n");
        return EParseResult::MissingRequired;
    }
    Log(kCmn, kPrt, "PLC parse [Success]\n");
    return EParseResult::Ok;
}

bool CProtoLayerCommon::Parse(int iLength, const char* pData)
{
    return ParsePayload(iLength, pData) == EParseResult::Ok;
}

bool CProtoLayerCommon::IsSecretFieldName(const std::string& name)
{
    return name == "password" || name == "token" || name == "temp_token" || EndsWith(name, "_password") ||
           EndsWith(name, "_token");
}

std::string CProtoLayerCommon::DebugString() const
{
    if (m_pCommonMsg == nullptr)
        return {};
    // Render a masked copy, so neither the JSON nor the text fallback can show
    // a secret.
    std::unique_ptr<::google::protobuf::Message> copy(m_pCommonMsg->New());
    copy->CopyFrom(*m_pCommonMsg);
    return MaskedText(*copy);
}

std::function<void(std::string&)> CProtoLayerCommon::DebugStringLater() const
{
    if (m_pCommonMsg == nullptr)
        return {};
    std::shared_ptr<::google::protobuf::Message> copy(m_pCommonMsg->New());
    copy->CopyFrom(*m_pCommonMsg);
    return [copy](std::string& out) { out += MaskedText(*copy); };
}

std::string CProtoLayerCommon::MaskedText(::google::protobuf::Message& copy)
{
    Redact(copy);

    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.always_print_primitive_fields = true;
    options.always_print_enums_as_ints = false;
    options.preserve_proto_field_names = true;
    std::string json;
    if (ToJsonEvenIfIncomplete(copy, options, &json))
        return json;
    return copy.DebugString();
}

bool CProtoLayerCommon::ToJsonEvenIfIncomplete(const ::google::protobuf::Message& message,
                                               const google::protobuf::util::JsonPrintOptions& options, std::string* json)
{
    // A received message may lack a required field. MessageToJsonString goes
    // through SerializeAsString, which refuses (and throws on) such a message,
    // so the JSON is made from the partial encoding instead: same text for a
    // complete message, and every present field for an incomplete one.
    using google::protobuf::DescriptorPool;
    using google::protobuf::util::TypeResolver;
    static constexpr char kTypeUrlPrefix[] = "type.googleapis.com";
    json->clear();
    try {
        static const std::unique_ptr<TypeResolver> generated(
            google::protobuf::util::NewTypeResolverForDescriptorPool(kTypeUrlPrefix, DescriptorPool::generated_pool()));
        const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
        const DescriptorPool* pool = descriptor->file()->pool();
        std::unique_ptr<TypeResolver> own;
        if (pool != DescriptorPool::generated_pool())
            own.reset(google::protobuf::util::NewTypeResolverForDescriptorPool(kTypeUrlPrefix, pool));
        TypeResolver* resolver = own ? own.get() : generated.get();
        if (google::protobuf::util::BinaryToJsonString(resolver, std::string(kTypeUrlPrefix) + "/" + descriptor->full_name(),
                                                       message.SerializePartialAsString(), json, options)
                .ok())
            return true;
    } catch (const std::exception&) {
    }
    json->clear();
    return false;
}

::google::protobuf::Message* CProtoLayerCommon::NewPacket(int iClassId)
{
    return NewPacket(iClassId, nullptr);
}

::google::protobuf::Message* CProtoLayerCommon::NewPacket(int iClassId, CCorvaldeExtensions** ppExtensions)
{
    Log(kCmn, kPrt, "PLC newPacket [Enter]\n");
    CCorvaldeExtensions* ext = nullptr;
    ::google::protobuf::Message* pMessage = ProtocolClassIds::Create(iClassId, &ext);
    if (pMessage == nullptr || ext == nullptr) {
        delete pMessage;
        Log(kCmn, kWrn, "PLC newPacket [ERROR common message is null!]\n");
        return nullptr;
    }
    ext->SetClassId(iClassId);
    if (ppExtensions)
        *ppExtensions = ext;
    return pMessage;
}

bool CProtoLayerCommon::DeletePacket(::google::protobuf::Message** ppMessage)
{
    if (ppMessage == nullptr || *ppMessage == nullptr) {
        Log(kCmn, kWrn, "PLC deletePacket [ERROR common message is null!]\n");
        return false;
    }
    delete *ppMessage;
    *ppMessage = nullptr;
    Log(kCmn, kPrt, "PLC deletePacket [Deleted]\n");
    return true;
}

bool CProtoLayerCommon::EncodeCompressed(const void* pData, std::size_t nSize, std::vector<std::uint8_t>& out)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(pData));
    // zlib counts input in uInt; feed huge buffers in slices.
    std::size_t nLeft = nSize;
    int ret = Z_OK;
    std::uint8_t chunk[kZlibChunk];
    do {
        if (stream.avail_in == 0 && nLeft > 0) {
            const std::size_t n = nLeft > UINT_MAX ? UINT_MAX : nLeft;
            stream.avail_in = static_cast<uInt>(n);
            nLeft -= n;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        ret = deflate(&stream, (nLeft == 0) ? Z_FINISH : Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
    } while (ret == Z_OK || (ret == Z_BUF_ERROR && stream.avail_out == 0));
    const bool ended = (ret == Z_STREAM_END);
    const bool closed = (deflateEnd(&stream) == Z_OK);
    return ended && closed;
}

bool CProtoLayerCommon::DeCompress(const void* pData, std::size_t nSize, std::vector<std::uint8_t>& out,
                                   bool* pbComplete)
{
    if (pbComplete)
        *pbComplete = false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(pData));
    std::size_t nLeft = nSize;
    std::size_t nProduced = 0;
    bool ok = true;
    bool complete = false;
    bool outputFull = false;
    std::uint8_t chunk[kZlibChunk];
    for (;;) {
        if (stream.avail_in == 0 && nLeft > 0) {
            const std::size_t n = nLeft > UINT_MAX ? UINT_MAX : nLeft;
            stream.avail_in = static_cast<uInt>(n);
            nLeft -= n;
        }
        // Input used up and zlib had room to spare: the stream was cut short.
        if (stream.avail_in == 0 && !outputFull)
            break;
        // Allow one byte past the bound so that going over it is seen.
        const std::size_t room = kMaxInflatedSize + 1 - nProduced;
        stream.next_out = chunk;
        stream.avail_out = static_cast<uInt>(room < sizeof(chunk) ? room : sizeof(chunk));
        const uInt offered = stream.avail_out;
        const int ret = inflate(&stream, Z_NO_FLUSH);
        const std::size_t got = offered - stream.avail_out;
        outputFull = (stream.avail_out == 0);
        nProduced += got;
        if (nProduced > kMaxInflatedSize) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
        if (ret == Z_STREAM_END) {
            complete = true;
            break;
        }
        if (ret == Z_BUF_ERROR && stream.avail_in == 0)
            break;  // nothing more to inflate from what was given
        if (ret != Z_OK) {
            ok = false;
            break;
        }
    }
    const bool closed = (inflateEnd(&stream) == Z_OK);
    if (pbComplete)
        *pbComplete = ok && complete;
    return ok && closed;
}
