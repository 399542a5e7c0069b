/*
 * Places the children in rows and lines the whole block up within the padding. Arrange first
 * measures the rows through RowsOf, then takes the needed size if fit is set, and only then reads
 * the rectangle, so that the places count from the new size.
 */
#include "engine/ui/layout.h"

#include "engine/text/lettering.h"

namespace Engine {
namespace {

struct Row {
    std::vector<Rect*> cells;
    Vec2 size{0};
};

std::vector<Row> RowsOf(const Object& parent, int columns, float spacing) {
    std::vector<Row> rows;
    for (const Object* child : parent.Children()) {
        Rect* cell = child->IsActiveSelf() && !child->IsBeingDestroyed() ? child->Get<Rect>() : nullptr;
        if (!cell) continue;
        // With columns at 0 no row ever counts as full, as each holds at least one cell by then.
        // Starting at minus the spacing cancels the gap before the first cell: widths 50 and 30
        // with spacing 10 give 90.
        if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.push_back({{}, {-spacing, 0}});
        Row& row = rows.back();
        row.cells.push_back(cell);
        row.size = {row.size.x + spacing + cell->Size().x, std::max(row.size.y, cell->Size().y)};
    }
    return rows;
}

}  // namespace

void Layout::BindWidget(Binder& settings) {
    settings.Choice("direction", columns, {{"row", 0}, {"column", 1}});
    settings.Value("columns", columns);
    settings.Value("spacing", spacing);
    settings.Value("padding", padding);
    settings.Value("fit", fit);
    if (const Data point = settings.Take("align")) align = ReadCompassPoint(point);
}

void Layout::Arrange() {
    if (!IsEnabled()) return;
    const std::vector<Row> rows = RowsOf(Self(), columns, spacing.x);
    Vec2 block(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};

    if (fit) {
        const Vec2 needed = block + padding.Total();
        GetRect().SetSize(columns == 0 ? Vec2(needed.x, GetRect().Size().y) : Vec2(GetRect().Size().x, needed.y));
    }
    const Area room = padding.Inside(GetRect().LocalArea());
    const Vec2 corner = room.origin + (room.size - block) * align;
    // Heights grow upwards, so rows are placed from the block's top edge down.
    float top = corner.y + block.y;
    for (const Row& row : rows) {
        // A grid's last row starts under its first column.
        float left = corner.x + (columns == 1 ? (block.x - row.size.x) * align.x : 0);
        for (Rect* cell : row.cells) {
            cell->SetSlot({left, top - row.size.y + (row.size.y - cell->Size().y) * align.y});
            left += cell->Size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace Engine
