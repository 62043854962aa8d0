#pragma once
// The rules of the buy chips dialog apart from its QML: the record read from
// the request, the active payment method and its limits, the proposal, the
// amounts the player chooses (slider, buttons, typed text), the check of the
// amount against the limits the server gave and the answer's parameters.
#include "dialogs/BuyChips/SBuyChipsData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CBuyChipsAmounts
{
public:
    using TParams = std::map<std::string, std::string>;

    // Reads the request's parameters; a missing key keeps its default.
    void ReadBuyChipsParams(const TParams& params);
    static std::vector<STicketInfo> ReadTicketsData(int count, const TParams& params);

    // Makes money (ticket id <= 0) or the ticket with that id the active
    // method, then proposes its amount. False when no ticket has the id.
    bool SelectMethod(long long ticketId);
    // Proposal for the active method (remembered amount within the limits,
    // else the minimum; the maximum for tickets and the settings mode).
    void UpdateMaxAndCustomAmount(bool ticket);
    // The amount limited to the active maximum, then to the active minimum.
    void SetSelectedBuyIn(long long amount);

    // Slider: the step is the ante at soko tables, else the big blind.
    long long GetSliderStep() const;
    long long GetPositionStep() const;
    long long SliderPositionOf(long long amount) const;
    void SetSelectedBuyInFromSliderOffset(long long position);
    void MinButton() { SetSelectedBuyIn(m_Data.m_llActiveMinBuyIn); }
    void MaxButton();
    void IncreaseAmount();
    void DecreaseAmount();

    // Typed text to cents: thousands separators dropped, the cents separator
    // read as the decimal point, rounded half away from zero. Text that is
    // no plain decimal number (signs, exponents, several points, letters,
    // amounts too large for cents) gives no value.
    static std::optional<long long> ParseTypedAmount(const std::string& text, const std::string& thousands,
                                                     const std::string& cents);
    // The typed amount, held to the field's limits: below the
    // minimum it selects the minimum, above the maximum the maximum (and
    // says so, the field is then rewritten). Not a number selects nothing.
    enum class ETyped { Selected, RaisedToMinimum, LoweredToMaximum, NotANumber };
    ETyped InputAmountEdited(const std::string& text, const std::string& thousands, const std::string& cents);

    // OK is allowed: an amount is selected and lies within the active limits.
    bool VerifyContent() const;
    // The error text of a refused OK, chosen by the custom amount.
    std::string ErrorTextId() const;
    // OK enabled: the funds of the method cover the need.
    bool GetBuyButtonState() const;
    void UpdateTotalBuyIn();

    // The answer's parameters for OK.
    TParams BuildResultParams() const;

    SBuyChipsData& Data() { return m_Data; }
    const SBuyChipsData& Data() const { return m_Data; }
    std::vector<STicketInfo>& Tickets() { return m_vecTickets; }
    // Check boxes and options the body shows.
    bool m_bMaximumChecked = false;
    bool m_bTicketChecked = false;
    bool m_bRememberChecked = false;
    bool m_bAutoTopUpChecked = false;

private:
    const STicketInfo* FindTicket(long long id) const;

    SBuyChipsData m_Data;
    std::vector<STicketInfo> m_vecTickets;
};
