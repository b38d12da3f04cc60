// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/capacity_check.h"

#include "sizing/exact_comparison.h"

namespace wirecalc::sizing {
namespace {

// Overload protection holds while I2 ≤ 1.45 × Iz.
constexpr double kOverloadMargin = 1.45;

}  // namespace

int LoadedConductors(const LineInputs& inputs)
{
    return inputs.phases == 3 ? 3 : 2;
}

// An empty optional means that no installation was given, which is not a refusal.
std::variant<std::optional<Installation>, InstallationRefusal> LineInstallation(const LineInputs& inputs, int parallel)
{
    if (!inputs.installation)
        return std::optional<Installation>();
    InstallationRequest request = *inputs.installation;
    // The request is a copy, so the inputs keep their own count. With 3 circuits and 2 cables in
    // parallel the factor is looked up for 4.
    request.circuits += parallel - 1;
    std::variant<Installation, InstallationRefusal> resolved = ResolveInstallation(request, inputs.insulation);
    if (auto* refusal = std::get_if<InstallationRefusal>(&resolved))
        return *refusal;
    return std::optional(std::get<Installation>(resolved));
}

// The rules that fail are gathered as bits, so several can be reported at once. The capacity and
// use stored here are rounded doubles for the results; no rule is decided on them.
CapacityCheck CheckCapacity(std::optional<double> tabulated, const Installation& installation, double loadCurrent,
    const std::optional<OverloadDevice>& device, int parallel)
{
    CapacityCheck check;
    if (device) {
        check.rated = device->rated;
        check.conventionalCurrent = ConventionalOperatingCurrent(*device);
        check.deviceType = device->type;
        // Judged before the table value is needed, so this bit can be set even when the section
        // has none.
        if (CompareProducts({loadCurrent}, {device->rated}) > 0)
            check.failed |= kDeviceCarriesLoad;
    }
    if (!tabulated) {
        check.failed |= kCapacityTabulated;
        return check;
    }
    const double table = *tabulated;
    const double ambient = installation.temperatureFactor;
    const double grouping = installation.groupingFactor;
    const double soil = installation.soilFactor;
    const auto cables = static_cast<double>(parallel);
    check.tabulated = table;
    check.capacity = Capacity(table, installation) * cables;
    check.use = 100.0 * loadCurrent / check.capacity;
    // The factors are passed one by one, because the rounding in check.capacity could turn an
    // exact equality into a failure.
    const auto above = [&](std::initializer_list<double> left) {
        return CompareProducts(left, {table, ambient, grouping, soil, cables}) > 0;
    };
    if (above({loadCurrent}))
        check.failed |= kLoadWithinCapacity;
    if (!device)
        return check;
    const double rated = device->rated;
    if (above({rated}))
        check.failed |= kDeviceWithinCapacity;
    // With a factor of 1.6 and a rated 20 A, I2 is 32 A, so Iz must be at least about 22.1 A.
    if (CompareProducts(
            {ConventionalFactor(*device), rated}, {kOverloadMargin, table, ambient, grouping, soil, cables}) > 0)
        check.failed |= kOverloadCovered;
    return check;
}

}  // namespace wirecalc::sizing
