/*
 * Cuts one SVG sheet into several PNG files. SplitSheet parses the sheet and, for each top-level
 * element that has an id and is not <defs>, writes out the whole document as text again.
 * BakePictureSheet draws those texts in parallel, each time asking DrawSvg for one id. Keeping the
 * whole document lets a cell refer to shared definitions, and passing text means that no XML tree
 * is shared between tasks.
 */
#include <fmt/core.h>
#include <libxml/parser.h>
#include <tbb/parallel_for.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "bake/picture.h"

namespace Bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

/// One picture of a sheet, and the whole sheet with its canvas set for that picture.
struct Cell {
    std::string id;
    std::string svg;
};

/// Copies and frees a text that the XML library allocated.
std::string Take(xmlChar* text) {
    // A null text becomes an empty string, so a missing attribute reads like an empty one.
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

std::string Attribute(const xmlNode* node, const char* name) {
    return Take(xmlGetProp(node, BAD_CAST name));
}

Document Parse(const std::string& source) {
    // Sheets may be baked on several threads, and the library's global setup has to finish once
    // before any of them parses.
    static std::once_flag started;
    std::call_once(started, xmlInitParser);
    Document document(xmlReadMemory(source.data(), static_cast<int>(source.size()), nullptr, nullptr,
                                    XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET),
                      xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw std::runtime_error(error ? fmt::format("line {}: {}", error->line, error->message) : "the file is empty");
}

std::string WithCanvasOf(const xmlNode* cell) {
    // A deep copy, so that one cell's canvas does not carry over to the next.
    const Document copy(xmlCopyDoc(cell->doc, 1), xmlFreeDoc);
    if (xmlStrEqual(cell->name, BAD_CAST "svg")) {
        xmlNode* root = xmlDocGetRootElement(copy.get());
        // The sheet's viewBox would scale the cell to the sheet's units. Without it, a cell of 32
        // by 16 on a sheet of 512 by 512 is drawn on a canvas of 32 by 16, unscaled.
        xmlUnsetProp(root, BAD_CAST "viewBox");
        for (const char* side : {"width", "height"}) {
            xmlSetProp(root, BAD_CAST side, BAD_CAST Attribute(cell, side).c_str());
        }
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(copy.get(), &text, &size);
    return Take(text);
}

std::vector<Cell> SplitSheet(const std::string& source) {
    const Document document = Parse(source);
    std::vector<Cell> cells;
    // The element functions step over text and comments between the cells.
    for (xmlNode* node = xmlFirstElementChild(xmlDocGetRootElement(document.get())); node;
         node = xmlNextElementSibling(node)) {
        // Anything that draws may be a cell; what is only referred to belongs in <defs>.
        const std::string id = Attribute(node, "id");
        if (!id.empty() && !xmlStrEqual(node->name, BAD_CAST "defs")) cells.push_back({id, WithCanvasOf(node)});
    }
    if (cells.empty()) throw std::runtime_error("the sheet has no top-level element with an id");
    return cells;
}

}  // namespace

Outputs BakePictureSheet(const std::string& source) {
    const std::vector<Cell> cells = SplitSheet(source);
    // Sized beforehand, so each task fills its own slot without a lock and the sheet's order is
    // kept.
    Outputs outputs(cells.size());
    tbb::parallel_for(std::size_t{0}, cells.size(), [&](std::size_t i) {
        outputs[i] = {"/" + cells[i].id + ".png", EncodePng(DrawSvg(cells[i].svg, cells[i].id))};
    });
    return outputs;
}

}  // namespace Bake
