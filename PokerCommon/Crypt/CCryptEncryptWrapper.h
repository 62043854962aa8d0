#pragma once
// The cipher of the client's local files (log lines, hand histories, player
// notes): AES-256-CBC with PKCS#7 padding, every message on its own from the
// same IV, no header or MAC.
//
// The default key and IV are a setting: the environment variables
// POKERCLIENT_LOCAL_CRYPT_KEY (64 hex digits) and POKERCLIENT_LOCAL_CRYPT_IV
// (32 hex digits) replace the built-in values, which stay the default so
// that files written by any installation remain readable.
#include <cstdint>
#include <string>
#include <vector>

class CCryptEncryptWrapper
{
public:
    CCryptEncryptWrapper();
    // An empty argument stands for the default value. A key that is not 32
    // bytes or an IV that is not 16 makes every call fail (empty result).
    CCryptEncryptWrapper(const std::string& key, const std::string& iv);
    virtual ~CCryptEncryptWrapper();

    std::vector<unsigned char> encrypt(const std::string& text) const;
    std::vector<unsigned char> encryptBinary(const std::vector<unsigned char>& data) const;
    std::string decrypt(const std::vector<unsigned char>& data) const;
    std::vector<unsigned char> decryptBinary(const std::vector<unsigned char>& data) const;

    typedef void (*LineCallback)(const std::string& line);
    // Walks a log buffer (records of an 8-byte little-endian length and that
    // many cipher bytes) and hands each decrypted line to callback. Returns
    // true when every record was whole and decrypted; a record that does not
    // decrypt is handed over as an empty text and makes the result false; a
    // record running past the end stops the walk with false.
    static bool decryptBuffer(const char* buffer, int length, LineCallback callback);

    const std::string& Key() const { return m_key; }
    const std::string& IV() const { return m_iv; }

    // The key and IV in use by default (the setting, else built in).
    static std::string DefaultKey();
    static std::string DefaultIV();
    static std::string BuiltInKey();
    static std::string BuiltInIV();
    // Replaces the defaults for this process (both exactly 32 and 16 bytes;
    // empty arguments go back to the environment or built-in values).
    // Returns false and changes nothing for other lengths.
    static bool SetDefaultKeyAndIV(const std::string& key, const std::string& iv);

    static constexpr const char* kKeyEnvironment = "POKERCLIENT_LOCAL_CRYPT_KEY";
    static constexpr const char* kIVEnvironment = "POKERCLIENT_LOCAL_CRYPT_IV";

private:
    std::string m_key;
    std::string m_iv;
};
