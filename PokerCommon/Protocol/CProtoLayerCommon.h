#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
namespace util {
struct JsonPrintOptions;
}
}
class CCorvaldeExtensions;

// One protocol message with its class id: owns the protobuf message, writes it
// as a wire frame and reads a payload into it.
//
// Frame: length (u32 BE, payload + 5) | flags (bit0 compressed, bit1 always set
// by us) | class id (i32 BE) | payload (protobuf, zlib stream when bit0).
class CProtoLayerCommon {
public:
    // Bytes before the payload: length, flags, class id.
    static constexpr int kFrameHeaderSize = 9;
    static constexpr std::uint8_t kFlagCompressed = 1;
    static constexpr std::uint8_t kFlagClient = 2;
    // Upper bound of an inflated payload; a bigger one is refused.
    static constexpr std::size_t kMaxInflatedSize = 16u * 1024u * 1024u;

    enum class EParseResult {
        Ok,
        MissingRequired,  // every byte read, but a required field is absent
        Malformed,        // protobuf rejected the bytes; the message was cleared
        NoMessage,
        NoData,
    };

    CProtoLayerCommon();
    explicit CProtoLayerCommon(int iClassId);
    explicit CProtoLayerCommon(::google::protobuf::Message* pMessage);
    virtual ~CProtoLayerCommon();

    CProtoLayerCommon(const CProtoLayerCommon&) = delete;
    CProtoLayerCommon& operator=(const CProtoLayerCommon&) = delete;

    // Writes the whole frame into a new[] buffer that the caller releases with
    // delete[] (CProtoLayerFactory::DeallocateMemory). 0 on success, -1 on
    // failure; without a message both outputs are left untouched.
    virtual int Serialize(int& iLength, char*& pBuffer, bool bCompress);
    // Fills the message from an uncompressed payload; true only for a complete,
    // initialised message.
    virtual bool Parse(int iLength, const char* pData);

    // Parse with the kind of failure told apart. A malformed payload leaves the
    // message cleared, never half filled.
    EParseResult ParsePayload(int iLength, const char* pData);

    // Replaces the pointer; the message held before is not deleted.
    void SetCommonMsg(::google::protobuf::Message* pMessage);
    ::google::protobuf::Message* GetCommonMsg() const { return m_pCommonMsg; }

    int GetClassId() const;
    int SetClassId(int iClassId);

    // Readable JSON of the message for logs; secrets (passwords, tokens) are
    // masked in every form of the output.
    std::string DebugString() const;
    // Appends the same text later, on any thread: it works on a copy of the
    // message taken now, so it is cheap for the caller and safe after the
    // message has changed or gone. Empty function for a message without body.
    std::function<void(std::string&)> DebugStringLater() const;

    static ::google::protobuf::Message* NewPacket(int iClassId);
    // A wrapper around NewPacket(iClassId), or null (with NewPacket's warning)
    // for an id without a message class.
    static CProtoLayerCommon* CreateForClassId(int iClassId);
    static bool DeletePacket(::google::protobuf::Message** ppMessage);
    static bool EncodeCompressed(const void* pData, std::size_t nSize, std::vector<std::uint8_t>& out);
    // Appends the inflated bytes of one zlib stream (at most kMaxInflatedSize).
    // Bytes after the end of the stream are ignored. Input that ends inside the
    // stream still gives true with what was inflated; pbComplete tells whether
    // the stream's end (and its checksum) was reached.
    static bool DeCompress(const void* pData, std::size_t nSize, std::vector<std::uint8_t>& out,
                           bool* pbComplete = nullptr);

    // Whether a field of this name carries a credential that no log may show.
    static bool IsSecretFieldName(const std::string& name);
    // JSON of a message whether or not its required fields are all set; false
    // (and no exception) when it cannot be written.
    static bool ToJsonEvenIfIncomplete(const ::google::protobuf::Message& message,
                                       const google::protobuf::util::JsonPrintOptions& options, std::string* json);

private:
    CProtoLayerCommon(::google::protobuf::Message* pMessage, CCorvaldeExtensions* pExtensions);
    static ::google::protobuf::Message* NewPacket(int iClassId, CCorvaldeExtensions** ppExtensions);
    // Masks the copy's secrets in place and renders it as DebugString does.
    static std::string MaskedText(::google::protobuf::Message& copy);

    ::google::protobuf::Message* m_pCommonMsg = nullptr;
    // The class-id part of m_pCommonMsg, found once: a cross-cast on every
    // GetClassId would cost more than reading the frame.
    CCorvaldeExtensions* m_pExtensions = nullptr;
};
