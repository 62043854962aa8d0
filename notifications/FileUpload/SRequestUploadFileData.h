#pragma once

#include <string>

// One file to post as a multipart form ("file" part).
struct SRequestUploadFileData
{
    std::string m_sUrl;               // UTF-8
    std::string m_sRawHeaderName;     // empty: no extra header
    std::string m_sRawHeaderValue;
    std::string m_sContentType;       // of the file part, UTF-8
    std::string m_sRequestId;         // handed back unchanged: JSON with "type" and "file"
    std::wstring m_sFolder;           // ends with a path separator
    std::wstring m_sFileName;
};
