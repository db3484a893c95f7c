#pragma once

namespace accessibility {

// Makes our controls known to screen readers: a named Image is a switch ("Switch A₀,
// closed") that can be toggled, a named Shape an LED ("LED S₁, lit"), a StringGrid a table
// of cells. Installed once by Application.
namespace Accessibility {

void install();

} // namespace Accessibility

} // namespace accessibility
