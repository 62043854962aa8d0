#pragma once

// One blind level of a tournament. Amounts are hundredths, durations seconds.
class IStakesInfo
{
public:
    virtual ~IStakesInfo() = default;
    virtual int GetStakeNumber() const = 0;
    virtual void SetStakeNumber(int value) = 0;
    virtual long long GetMinBet() const = 0;
    virtual void SetMinBet(long long value) = 0;
    virtual long long GetMaxBet() const = 0;
    virtual void SetMaxBet(long long value) = 0;
    virtual long long GetSBlind() const = 0;
    virtual void SetSBlind(long long value) = 0;
    virtual long long GetBBlind() const = 0;
    virtual void SetBBlind(long long value) = 0;
    virtual long long GetAnte() const = 0;
    virtual void SetAnte(long long value) = 0;
    virtual long long GetLevelDuration() const = 0;
    virtual void SetLevelDuration(long long value) = 0;
    virtual long long GetConfigurableBreakDuration() const = 0;
    virtual void SetConfigurableBreakDuration(long long value) = 0;
    virtual long long GetTimeBankAdditionalSeconds() const = 0;
    virtual void SetTimeBankAdditionalSeconds(long long value) = 0;
};

class CStakesInfo : public IStakesInfo
{
public:
    CStakesInfo() = default;
    CStakesInfo(int stakeNumber, long long minBet, long long maxBet, long long sBlind, long long bBlind,
                long long ante, long long levelDuration, long long configurableBreakDuration,
                long long timeBankAdditionalSeconds)
        : m_iStakeNumber(stakeNumber), m_llMinBet(minBet), m_llMaxBet(maxBet), m_llSBlind(sBlind),
          m_llBBlind(bBlind), m_llAnte(ante), m_llLevelDuration(levelDuration),
          m_llConfigurableBreakDuration(configurableBreakDuration),
          m_llTimeBankAdditionalSeconds(timeBankAdditionalSeconds)
    {
    }

    int GetStakeNumber() const override { return m_iStakeNumber; }
    void SetStakeNumber(int value) override { m_iStakeNumber = value; }
    long long GetMinBet() const override { return m_llMinBet; }
    void SetMinBet(long long value) override { m_llMinBet = value; }
    // The big blind of the level (the big bet of a limit game).
    long long GetMaxBet() const override { return m_llMaxBet; }
    void SetMaxBet(long long value) override { m_llMaxBet = value; }
    long long GetSBlind() const override { return m_llSBlind; }
    void SetSBlind(long long value) override { m_llSBlind = value; }
    long long GetBBlind() const override { return m_llBBlind; }
    void SetBBlind(long long value) override { m_llBBlind = value; }
    long long GetAnte() const override { return m_llAnte; }
    void SetAnte(long long value) override { m_llAnte = value; }
    long long GetLevelDuration() const override { return m_llLevelDuration; }
    void SetLevelDuration(long long value) override { m_llLevelDuration = value; }
    long long GetConfigurableBreakDuration() const override { return m_llConfigurableBreakDuration; }
    void SetConfigurableBreakDuration(long long value) override { m_llConfigurableBreakDuration = value; }
    long long GetTimeBankAdditionalSeconds() const override { return m_llTimeBankAdditionalSeconds; }
    void SetTimeBankAdditionalSeconds(long long value) override { m_llTimeBankAdditionalSeconds = value; }

private:
    int m_iStakeNumber = 0;
    long long m_llMinBet = 0;
    long long m_llMaxBet = 0;
    long long m_llSBlind = 0;
    long long m_llBBlind = 0;
    long long m_llAnte = 0;
    long long m_llLevelDuration = 0;
    long long m_llConfigurableBreakDuration = 0;
    long long m_llTimeBankAdditionalSeconds = 0;
};
