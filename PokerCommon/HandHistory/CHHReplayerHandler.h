#pragma once

// The running hand replayer as the central handler keeps it: which table
// module (type 126) shows it and the table size it was opened with.
class CHHReplayerHandler
{
public:
    explicit CHHReplayerHandler(long long tableCode, bool useFinalTableSize = false, int finalTableSize = 0)
        : m_llTableCode(tableCode), m_bUseFinalTableSize(useFinalTableSize), m_iFinalTableSize(finalTableSize)
    {
    }

    long long GetHHReplayerTableCode() const { return m_llTableCode; }
    bool GetUseFinalTableSize() const { return m_bUseFinalTableSize; }
    int GetFinalTableSize() const { return m_iFinalTableSize; }

private:
    long long m_llTableCode;
    bool m_bUseFinalTableSize;
    int m_iFinalTableSize;
};
