#include "engine/physics/CellGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::solver {
namespace {

// About a car's width: the cars' rays and sweeps cover one or two cells.
constexpr float kCell = 4;
// Cells along a side at most, so that a very wide scene stays a small grid.
constexpr int kMostCells = 128;

}  // namespace

void CellGrid::Build(std::vector<Box> boxes) {
  boxes_ = std::move(boxes);
  entries_.clear();
  seen_.assign(boxes_.size(), 0);
  mark_ = 0;
  if (boxes_.empty()) return;
  btVector3 low = boxes_.front().volume.Mins(), high = boxes_.front().volume.Maxs();
  for (const Box& box : boxes_) {
    low.setMin(box.volume.Mins());
    high.setMax(box.volume.Maxs());
  }
  const float widest = std::max(high.x() - low.x(), high.z() - low.z());
  cell_ = std::max(kCell, widest / kMostCells);
  originX_ = low.x();
  originZ_ = low.z();
  columns_ = static_cast<int>((high.x() - low.x()) / cell_) + 1;
  rows_ = static_cast<int>((high.z() - low.z()) / cell_) + 1;

  // Counted first, then filed, so each cell's boxes lie side by side in the order given.
  first_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  const auto eachCell = [&](const Box& box, auto file) {
    for (int z = Row(box.volume.Mins().z()); z <= Row(box.volume.Maxs().z()); ++z)
      for (int x = Column(box.volume.Mins().x()); x <= Column(box.volume.Maxs().x()); ++x)
        file(z * columns_ + x);
  };
  for (const Box& box : boxes_) eachCell(box, [&](int cell) { ++first_[cell + 1]; });
  for (std::size_t cell = 1; cell < first_.size(); ++cell) first_[cell] += first_[cell - 1];
  entries_.resize(static_cast<std::size_t>(first_.back()));
  std::vector<int> filled(first_.begin(), first_.end() - 1);
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    eachCell(boxes_[i], [&](int cell) { entries_[filled[cell]++] = static_cast<int>(i); });
}

int CellGrid::Index(float at, float origin, int count) const {
  // Clamped before the conversion: a query reaching past the grid, even without end,
  // covers its edge cells.
  const float cell = std::floor((at - origin) / cell_);
  return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(count - 1)));
}

void CellGrid::Unmark() {
  std::fill(seen_.begin(), seen_.end(), 0);
  mark_ = 1;
}

}  // namespace engine::solver
