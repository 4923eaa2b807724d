/*
 * Turns the garage's text table into the page's lists, which are all indexed by slot. For each
 * slot the full name is looked up among the lines, and the row found is checked as a whole before
 * its numbers are spread over the lists. RoboCost and RoboCost_Diamond must already hold
 * kSlotCount entries, since they are overwritten in place, while the other lists grow by one entry
 * a slot. A missing file reads as empty text, so every slot then takes the fallback.
 */
#include "scenes/menu/garage_table.h"

#include "menus/garage.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"
#include "scenes/robot_pictures.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

constexpr const char* kTableFile = "data/garage.tsv";

/// The numbers after a row's name.
enum Column { kGold, kDiamonds, kWait, kSkip, kShare, kColumnCount };
using Row = std::array<int, kColumnCount>;

std::optional<Row> findRow(const std::vector<std::string>& lines, const std::string& name) {
    // The tab after the name stops a name from matching a longer one that begins with it. The
    // first matching line wins.
    const auto line = std::ranges::find_if(lines, [&](const auto& next) { return next.starts_with(name + '\t'); });
    if (line == lines.end()) return std::nullopt;
    const std::vector<std::string> cells = split(*line, '\t');
    // A sound row has six cells, the name and five numbers; one more or one fewer rejects it.
    if (cells.size() != kColumnCount + 1) return std::nullopt;
    Row row{};
    for (std::size_t column = 0; column < row.size(); ++column) {
        row[column] = parseInt(trim(cells[column + 1])).value_or(-1);
        // Unreadable text has become -1 and fails here like any negative number. A wait must be at
        // least 1, so 0 is refused there but accepted in the other columns.
        if (row[column] < (column == kWait ? 1 : 0)) return std::nullopt;
    }
    return row;
}

} // namespace

void readGarageTable(UpgradePage& garage) {
    const std::vector<std::string> lines = split(assets().read(kTableFile).value_or(""), '\n');
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string& name = garage.Nameofrobots.emplace_back(fullNameOfSlot(slot));
        std::optional<Row> row = findRow(lines, name);
        if (!row) {
            log::error("{}: no sound row for {}", kTableFile, name);
            // The gold price is read back before the lines below write it again, which leaves it
            // unchanged. The wait is 1, the lowest that findRow accepts.
            row = Row{garage.RoboCost.at(slot), 0, 1, 0, 0};
        }
        garage.RoboCost.at(slot) = row->at(kGold);
        garage.RoboCost_Diamond.at(slot) = row->at(kDiamonds);
        garage.Skiptimervalues.push_back(row->at(kWait));
        garage.Instanceupgradecost.push_back(row->at(kSkip));
        garage.Sharestatus.push_back(row->at(kShare));
    }
}

} // namespace ib
