// The garage's prices and waits, from assets/data/garage.tsv.
#pragma once

namespace ib {

class UpgradePage;

/// Fills the page's tables. A slot whose row is missing or broken is logged, and keeps its built-in gold price.
void readGarageTable(UpgradePage& garage);

} // namespace ib
