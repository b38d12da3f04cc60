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

CapacityCheck CheckCapacity(std::optional<double> tabulated, const Installation& installation, double loadCurrent,
    const std::optional<OverloadDevice>& device)
{
    CapacityCheck check;
    if (device) {
        check.rated = device->rated;
        check.conventionalCurrent = ConventionalOperatingCurrent(*device);
        check.deviceType = device->type;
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
    check.tabulated = table;
    check.capacity = Capacity(table, installation);
    check.use = 100.0 * loadCurrent / check.capacity;
    const auto above = [&](std::initializer_list<double> left) {
        return CompareProducts(left, {table, ambient, grouping, soil}) > 0;
    };
    if (above({loadCurrent}))
        check.failed |= kLoadWithinCapacity;
    if (!device)
        return check;
    const double rated = device->rated;
    if (above({rated}))
        check.failed |= kDeviceWithinCapacity;
    if (CompareProducts({ConventionalFactor(*device), rated}, {kOverloadMargin, table, ambient, grouping, soil}) > 0)
        check.failed |= kOverloadCovered;
    return check;
}

}  // namespace wirecalc::sizing
