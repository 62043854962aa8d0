#pragma once
// The footer's button table: the order buttons appear in, their text ids and
// automation names, and the call-to-action rule.
#include <string>
#include <vector>

namespace DialogButtons
{
// The footer buttons in their fixed order (the two left buttons excluded).
const std::vector<int>& FooterOrder();
// The left button's choices, first choice first.
const std::vector<int>& LeftButtonOrder();
// Default text id; empty for a value that is no button.
std::string DefaultText(int button);
std::string AutomationName(int button);
// The call-to-action button: the one the request names, else the one the
// mask implies (OK, YES, Close alone; YES of No+YES; OK of OK+Cancel), else 0.
int CallToAction(int mask, int requested);
// The buttons of a mask in the footer's order, the call-to-action first.
std::vector<int> Layout(int mask, int callToAction);
} // namespace DialogButtons
