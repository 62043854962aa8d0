#pragma once

// The running countdowns of a tournament, in seconds.
class CTournamentTimesInfo
{
public:
    virtual ~CTournamentTimesInfo() = default;
    virtual long long GetTimeToStart() const { return m_llTimeToStart; }
    virtual void SetTimeToStart(long long value) { m_llTimeToStart = value; }
    virtual long long GetUntilBreakTime() const { return m_llUntilBreak; }
    virtual void SetUntilBreakTime(long long value) { m_llUntilBreak = value; }
    virtual long long GetUntilAddonTime() const { return m_llUntilAddon; }
    virtual void SetUntilAddonTime(long long value) { m_llUntilAddon = value; }
    virtual long long GetNextStakeChangeTime() const { return m_llNextStakeChange; }
    virtual void SetNextStakeChangeTime(long long value) { m_llNextStakeChange = value; }
    virtual long long GetNextBreakDuration() const { return m_llNextBreakDuration; }
    virtual void SetNextBreakDuration(long long value) { m_llNextBreakDuration = value; }

private:
    long long m_llTimeToStart = 0;
    long long m_llUntilBreak = 0;
    long long m_llUntilAddon = 0;
    long long m_llNextStakeChange = 0;
    long long m_llNextBreakDuration = 0;
};

// The prize record pushed with a tournament, in whole currency units.
class CTournamentPrizeInfo
{
public:
    virtual ~CTournamentPrizeInfo() = default;
    int GetPaidPlaces() const { return m_iPaidPlaces; }
    void SetPaidPlaces(int value) { m_iPaidPlaces = value; }
    int GetBuyInCount() const { return m_iBuyInCount; }
    void SetBuyInCount(int value) { m_iBuyInCount = value; }
    long long GetPrizePool() const { return m_llPrizePool; }
    void SetPrizePool(long long value) { m_llPrizePool = value; }
    long long GetBuyInsAmount() const { return m_llBuyInsAmount; }
    void SetBuyInsAmount(long long value) { m_llBuyInsAmount = value; }
    long long GetRegularPrizePool() const { return m_llRegularPrizePool; }
    void SetRegularPrizePool(long long value) { m_llRegularPrizePool = value; }
    long long GetBountyPrizePool() const { return m_llBountyPrizePool; }
    void SetBountyPrizePool(long long value) { m_llBountyPrizePool = value; }

private:
    int m_iPaidPlaces = 0;
    int m_iBuyInCount = 0;
    long long m_llPrizePool = 0;
    long long m_llBuyInsAmount = 0;
    long long m_llRegularPrizePool = 0;
    long long m_llBountyPrizePool = 0;
};

// One configured break, in milliseconds since the epoch.
class CTournamentBreak
{
public:
    CTournamentBreak(long long start, long long end) : m_llStart(start), m_llEnd(end) {}
    virtual ~CTournamentBreak() = default;
    long long GetStartTime() const { return m_llStart; }
    void SetStartTime(long long value) { m_llStart = value; }
    long long GetEndTime() const { return m_llEnd; }
    void SetEndTime(long long value) { m_llEnd = value; }

private:
    long long m_llStart;
    long long m_llEnd;
};
