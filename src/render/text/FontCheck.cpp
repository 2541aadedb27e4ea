/*
 * Decides whether a font's bytes can go to the rasteriser, by following the offsets and counts it
 * would follow and testing that they stay inside their tables. fontProblem finds the tables, takes
 * the glyph count and offset format from maxp and head, then has the character maps, outlines,
 * kern and GPOS checked. A check answers with an empty string or the reason it failed, and the
 * first reason ends the work. Reads go through Span, relative to its own start; where a result is
 * used without a test, an earlier has() or table check has covered it.
 */
#include "render/text/FontCheck.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace text {
namespace {

// A range of the file read with checked, 64-bit offsets: a read outside it fails instead of reading on.
class Span {
public:
    Span(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    uint64_t size() const { return size_; }
    // Comparing count with what is left after at avoids a sum that could wrap. With size 10, 3
    // bytes at 8 fail since only 2 are left; 0 bytes at 10 fit.
    bool has(uint64_t at, uint64_t count) const { return at <= size_ && count <= size_ - at; }
    std::optional<uint32_t> u16(uint64_t at) const {
        if (!has(at, 2)) return std::nullopt;
        // Font files store the high byte first: 0x01 0x02 reads as 258.
        return uint32_t(data_[at]) << 8 | data_[at + 1];
    }
    std::optional<uint32_t> u32(uint64_t at) const {
        if (!has(at, 4)) return std::nullopt;
        return uint32_t(data_[at]) << 24 | uint32_t(data_[at + 1]) << 16 | uint32_t(data_[at + 2]) << 8 | data_[at + 3];
    }
    std::optional<uint8_t> u8(uint64_t at) const {
        if (!has(at, 1)) return std::nullopt;
        return data_[at];
    }
    // The part from `at`, `count` long; nothing when it does not fit.
    std::optional<Span> part(uint64_t at, uint64_t count) const {
        if (!has(at, count)) return std::nullopt;
        return Span(data_ + at, count);
    }
    std::optional<Span> from(uint64_t at) const { return at <= size_ ? part(at, size_ - at) : std::nullopt; }
    std::string text(uint64_t at, uint64_t count) const {
        return has(at, count) ? std::string(reinterpret_cast<const char*>(data_ + at), size_t(count)) : std::string();
    }

private:
    const uint8_t* data_;
    uint64_t size_;
};

// An empty slot means the font has no such table. After readDirectory succeeds only kern and gpos
// can be empty, so the other seven are used without a test.
struct Tables {
    std::optional<Span> cmap, head, hhea, hmtx, maxp, loca, glyf, kern, gpos;
};

// The first directory entry of each tag, as the rasteriser finds it.
std::string readDirectory(const Span& file, Tables& tables) {
    const auto version = file.u32(0);
    if (!version || (*version != 0x00010000 && *version != 0x74727565)) return "not a TrueType font";
    const auto count = file.u16(4);
    // A 12-byte header, then 16 bytes a table: 9 tables need 156 bytes.
    if (!count || !file.has(12, uint64_t(*count) * 16)) return "its table directory is cut short";
    for (uint32_t i = 0; i < *count; ++i) {
        const uint64_t entry = 12 + uint64_t(i) * 16;
        // The directory is known to fit by now, so both values are there; whether the table they
        // describe fits is tested through part.
        const auto offset = file.u32(entry + 8), length = file.u32(entry + 12);
        const std::string tag = file.text(entry, 4);
        const auto table = file.part(*offset, *length);
        std::optional<Span>* slot = tag == "cmap"   ? &tables.cmap
                                    : tag == "head" ? &tables.head
                                    : tag == "hhea" ? &tables.hhea
                                    : tag == "hmtx" ? &tables.hmtx
                                    : tag == "maxp" ? &tables.maxp
                                    : tag == "loca" ? &tables.loca
                                    : tag == "glyf" ? &tables.glyf
                                    : tag == "kern" ? &tables.kern
                                    : tag == "GPOS" ? &tables.gpos
                                                    : nullptr;
        // Any table past the end says the file was cut, even one the rasteriser never reads.
        if (!table) return "its " + tag + " table lies outside the file";
        // A repeated tag does not replace the first, though its range must still lie in the file.
        if (slot && !*slot) *slot = table;
    }
    for (const auto& [table, name] : {std::pair{&tables.cmap, "cmap"}, {&tables.head, "head"}, {&tables.hhea, "hhea"},
                                      {&tables.hmtx, "hmtx"}, {&tables.maxp, "maxp"}, {&tables.loca, "loca"},
                                      {&tables.glyf, "glyf"}})
        if (!*table) return std::string("it has no ") + name + " table";
    return {};
}

// A character map subtable as the rasteriser reads it: every array it searches inside the subtable.
bool validCharacterMap(const Span& map) {
    const auto format = map.u16(0);
    if (!format) return false;
    switch (*format) {
        // A 6-byte header, then one glyph byte for each of 256 codes.
        case 0: return map.has(6, 256);
        case 4: {
            const auto segX2 = map.u16(6), range = map.u16(8), selector = map.u16(10), shift = map.u16(12);
            // segX2 is twice the number of segments, so zero or an odd value cannot be right.
            if (!segX2 || !range || !selector || !shift || *segX2 == 0 || *segX2 % 2) return false;
            const uint32_t segments = *segX2 / 2;
            // The search steps by these, so they must be the ones the segment count gives.
            uint32_t power = 1, log = 0;
            while (power * 2 <= segments) power *= 2, ++log;
            // With 5 segments power is 4 and log 2, so range must be 8, selector 2 and shift 10 -
            // 8 = 2.
            if (*range != 2 * power || *selector != log || *shift != 2 * segments - 2 * power) return false;
            // Four arrays of 2 bytes a segment, with a 2-byte pad after the first. For 5 segments
            // they start at 14, 26, 36 and 46.
            const uint64_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                           rangeOffsets = deltas + 2 * segments;
            // The range offsets come last, so their fitting means the three arrays before them
            // fit, and the loop may read all of them untested.
            if (!map.has(rangeOffsets, 2 * uint64_t(segments))) return false;
            for (uint32_t i = 0; i < segments; ++i) {
                const uint32_t end = *map.u16(ends + 2 * i), start = *map.u16(starts + 2 * i);
                const uint32_t offset = *map.u16(rangeOffsets + 2 * i);
                // A zero offset means the glyph comes from the delta alone, with no array read.
                // Otherwise, with rangeOffsets 46, i 0, offset 4 and codes 65 to 90, the 52 bytes
                // from 50 must exist.
                if (offset == 0 || start > end) continue;
                // The glyph of code c is read at the range offset's own place + offset + 2 (c - start).
                if (!map.has(rangeOffsets + 2 * i + offset, 2 * uint64_t(end - start) + 2)) return false;
            }
            return true;
        }
        case 6: {
            // The count is at 8 and the glyphs follow from 10, 2 bytes each.
            const auto count = map.u16(8);
            return count && map.has(10, 2 * uint64_t(*count));
        }
        case 12:
        case 13: {
            // A 16-byte header, then 12 bytes a group; the 64-bit product keeps a huge count from
            // wrapping into a small one.
            const auto groups = map.u32(12);
            return groups && map.has(16, 12 * uint64_t(*groups));
        }
        default: return true;  // the rasteriser maps nothing through the formats it does not know
    }
}

std::string checkCharacterMaps(const Span& cmap) {
    // Records of 8 bytes follow a 4-byte header: platform, encoding, then a 32-bit offset from the
    // start of cmap.
    const auto count = cmap.u16(2);
    if (!count || !cmap.has(4, 8 * uint64_t(*count))) return "its cmap table is cut short";
    for (uint32_t i = 0; i < *count; ++i) {
        const uint32_t platformId = *cmap.u16(4 + 8 * i), encoding = *cmap.u16(6 + 8 * i);
        // Only the Unicode maps are ever searched.
        if (!(platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10)))) continue;
        // The part runs to the end of cmap, so a map is held to that end and not to the length it
        // states for itself.
        const auto map = cmap.from(*cmap.u32(8 + 8 * i));
        if (!map || !validCharacterMap(*map)) return "a character map lies outside its cmap table";
    }
    return {};
}

// A simple glyph's outline: contour ends rising, then its instructions, flags and coordinates inside it.
bool validSimpleGlyph(const Span& glyph, uint32_t contours) {
    // The 10-byte glyph header, 2 bytes for each contour's end and 2 for the length of the
    // instructions.
    if (!glyph.has(10, 2 * uint64_t(contours) + 2)) return false;
    uint32_t points = 0, lastContourStart = 0;
    for (uint32_t c = 0; c < contours; ++c) {
        // The file stores the index of a contour's last point, so one more is the number of points
        // so far: ends 3 and 7 give 4, then 8. An end that repeats or falls back is refused below.
        const uint32_t end = *glyph.u16(10 + 2 * c) + 1;
        if (end <= points) return false;
        lastContourStart = points;
        points = end;
    }
    uint64_t at = 10 + 2 * uint64_t(contours);
    // Steps over the instruction length and the instructions. This may land past the glyph; the
    // next read or the final has() then fails.
    at += 2 + *glyph.u16(at);
    uint64_t xBytes = 0, yBytes = 0;
    uint8_t lastFlag = 0;
    for (uint32_t p = 0; p < points;) {
        const auto flag = glyph.u8(at++);
        if (!flag) return false;
        lastFlag = *flag;
        uint32_t times = 1;
        // Bit 8 says the next byte tells how many more points share this flag.
        if (*flag & 8) {
            const auto repeat = glyph.u8(at++);
            if (!repeat) return false;
            times += *repeat;
        }
        // A repeat may run past the last point: 5 with 3 points left counts as 3, so the
        // coordinate sizes cover real points only.
        if (times > points - p) times = points - p;
        // Bit 2 makes x one byte; without it, bit 16 means x is not stored, and otherwise it takes
        // two. Bits 4 and 32 do the same for y. Flag 18 thus takes one byte for x and two for y.
        xBytes += times * uint64_t(*flag & 2 ? 1 : *flag & 16 ? 0 : 2);
        yBytes += times * uint64_t(*flag & 4 ? 1 : *flag & 32 ? 0 : 2);
        p += times;
    }
    // A contour that starts off the curve is closed with the point after its start: the last
    // contour cannot be one such point alone, which would have it read past the outline.
    if (contours > 0 && lastContourStart == points - 1 && !(lastFlag & 1)) return false;
    // All x bytes and then all y bytes follow the flags, and at now stands just after those.
    return glyph.has(at, xBytes + yBytes);
}

// A composite glyph's parts: each record inside the glyph, each part a glyph of the font.
bool readComposite(const Span& glyph, uint32_t glyphCount, std::vector<uint32_t>& parts) {
    uint64_t at = 10;
    for (;;) {
        const auto flags = glyph.u16(at), part = glyph.u16(at + 2);
        if (!flags || !part || *part >= glyphCount) return false;
        // Flags and part number take 4 bytes, the arguments 4 or 2, and the transform 2, 4, 8 or
        // none. Flags 0x29 make a record of 4 + 4 + 2 = 10 bytes. Every record moves at forward,
        // so the loop ends at the glyph's end at the latest.
        at += 4 + (*flags & 1 ? 4 : 2) + (*flags & 8 ? 2 : *flags & 0x40 ? 4 : *flags & 0x80 ? 8 : 0);
        if (!glyph.has(0, at)) return false;
        parts.push_back(*part);
        // Bit 0x20 says another record follows.
        if (!(*flags & 0x20)) return true;
    }
}

// First each glyph's own bytes are checked and the parts of composites collected, then the nesting
// of those parts is walked. The walk relies on the first pass having refused part numbers outside
// the font, as it uses them as indices.
std::string checkGlyphs(const Tables& t, uint32_t glyphCount, bool longOffsets) {
    const uint64_t entry = longOffsets ? 4 : 2;
    // One entry more than there are glyphs: a glyph ends where the next begins, and the last needs
    // an end too.
    if (!t.loca->has(0, (uint64_t(glyphCount) + 1) * entry)) return "its loca table is cut short";
    // Short offsets are stored halved: 300 means byte 600.
    auto offset = [&](uint32_t g) { return longOffsets ? uint64_t(*t.loca->u32(4 * g)) : 2 * uint64_t(*t.loca->u16(2 * g)); };
    std::vector<std::vector<uint32_t>> composites(glyphCount);
    for (uint32_t g = 0; g < glyphCount; ++g) {
        const uint64_t start = offset(g), end = offset(g + 1);
        if (start > end || end > t.glyf->size()) return "glyph " + std::to_string(g) + " lies outside its glyf table";
        // Equal offsets mean a glyph with no outline, such as a space, which has no header to
        // read.
        if (start == end) continue;
        const Span glyph = *t.glyf->part(start, end - start);
        const auto contours = glyph.u16(0);
        if (!contours || !glyph.has(0, 10)) return "glyph " + std::to_string(g) + " is cut short";
        // The contour count is signed in the file; the top bit makes it negative, which marks a
        // composite.
        const bool fits = *contours & 0x8000 ? readComposite(glyph, glyphCount, composites[g])
                                             : validSimpleGlyph(glyph, *contours);
        if (!fits) return "glyph " + std::to_string(g) + " is cut short or names no glyph of the font";
    }
    // Parts are drawn by recursion: no glyph may contain itself, and nesting stays shallow.
    constexpr int kMaxNesting = 8;
    // -1 is not visited yet; 0 and up is the finished depth, 0 for a glyph without parts.
    std::vector<int> depth(glyphCount, -1);  // -2 while being walked
    // A stack of its own, each entry a glyph and the next of its parts to visit, so that a long
    // chain does not deepen this function's own calls.
    std::vector<std::pair<uint32_t, size_t>> walk;
    for (uint32_t root = 0; root < glyphCount; ++root) {
        if (depth[root] != -1) continue;
        walk.push_back({root, 0});
        depth[root] = -2;
        while (!walk.empty()) {
            auto& [g, next] = walk.back();
            if (next < composites[g].size()) {
                // next is advanced before the push below, which may move the stack's storage and
                // leave g and next dangling; the loop then starts over and takes them afresh.
                const uint32_t part = composites[g][next++];
                if (depth[part] == -2 || walk.size() > kMaxNesting)
                    return "glyph " + std::to_string(root) + " nests its parts in a loop or too deep";
                // A part measured under an earlier glyph is not walked again; its stored depth is
                // used below.
                if (depth[part] == -1) depth[part] = -2, walk.push_back({part, 0});
                continue;
            }
            int deepest = 0;
            for (uint32_t part : composites[g]) deepest = std::max(deepest, depth[part] + 1);
            // Needed beside the stack's limit: a part already measured at depth 8 is not pushed,
            // so only this sum of 9 shows that its user nests too deep.
            if (deepest > kMaxNesting) return "glyph " + std::to_string(root) + " nests its parts too deep";
            depth[g] = deepest;
            walk.pop_back();
        }
    }
    return {};
}

// The coverage table turns a glyph into an index. indexLimit is the number of entries that index
// may choose from; with UINT32_MAX only the table's own bounds matter, since 16-bit values cannot
// add up to it.
bool validCoverage(const Span& gpos, uint64_t at, uint32_t indexLimit) {
    const auto table = gpos.from(at);
    if (!table) return false;
    const auto format = table->u16(0), count = table->u16(2);
    if (!format || !count) return false;
    if (*format == 1) return *count <= indexLimit && table->has(4, 2 * uint64_t(*count));
    if (*format != 2) return true;
    if (!table->has(4, 6 * uint64_t(*count))) return false;
    for (uint32_t r = 0; r < *count; ++r) {
        const uint32_t start = *table->u16(4 + 6 * r), end = *table->u16(6 + 6 * r), first = *table->u16(8 + 6 * r);
        // A range gives its glyphs consecutive indices from first: glyphs 10 to 14 with first 3
        // reach index 7, so the limit must be at least 8. A range that ends before it starts holds
        // no glyph.
        if (end >= start && uint64_t(first) + (end - start) >= indexLimit) return false;
    }
    return true;
}

// Format 1 lists a 2-byte class per glyph after 6 bytes of header; format 2 has 6-byte ranges from
// byte 4. Other formats pass without a further look.
bool validClassDef(const Span& gpos, uint64_t at) {
    const auto table = gpos.from(at);
    if (!table) return false;
    const auto format = table->u16(0);
    if (!format) return false;
    if (*format == 1) {
        const auto count = table->u16(4);
        return count && table->has(6, 2 * uint64_t(*count));
    }
    if (*format == 2) {
        const auto count = table->u16(2);
        return count && table->has(4, 6 * uint64_t(*count));
    }
    return true;
}

// The pair adjustments the rasteriser reads for kerning, each inside the GPOS table.
bool validPairAdjustment(const Span& gpos, uint64_t at) {
    const auto format = gpos.u16(at), coverage = gpos.u16(at + 2), first = gpos.u16(at + 4), second = gpos.u16(at + 6);
    if (!format || !coverage || !first || !second) return false;
    // 4 and 0 mean that a pair stores one value, the first glyph's advance, and nothing for the
    // second. The record sizes below hold for that layout alone.
    const bool advancesOnly = *first == 4 && *second == 0;
    if (*format == 1) {
        const auto sets = gpos.u16(at + 8);
        // Coverage indices pick a pair set, so with this layout they must stay below the number of
        // sets.
        if (!sets || !validCoverage(gpos, at + *coverage, advancesOnly ? *sets : UINT32_MAX)) return false;
        if (!advancesOnly) return true;
        if (!gpos.has(at + 10, 2 * uint64_t(*sets))) return false;
        for (uint32_t s = 0; s < *sets; ++s) {
            // Set offsets count from the start of the subtable, not of GPOS. A set is a 2-byte
            // count and 4 bytes a pair: second glyph and advance.
            const uint64_t set = at + *gpos.u16(at + 10 + 2 * s);
            const auto pairs = gpos.u16(set);
            if (!pairs || !gpos.has(set + 2, 4 * uint64_t(*pairs))) return false;
        }
        return true;
    }
    if (!validCoverage(gpos, at + *coverage, UINT32_MAX)) return false;
    if (*format != 2 || !advancesOnly) return true;
    const auto classDef1 = gpos.u16(at + 8), classDef2 = gpos.u16(at + 10);
    const auto classes1 = gpos.u16(at + 12), classes2 = gpos.u16(at + 14);
    if (!classDef1 || !classDef2 || !classes1 || !classes2) return false;
    // The values form a grid with a 2-byte cell for each pair of classes: 10 by 20 classes need
    // 400 bytes from byte 16.
    return validClassDef(gpos, at + *classDef1) && validClassDef(gpos, at + *classDef2) &&
           gpos.has(at + 16, 2 * uint64_t(*classes1) * *classes2);
}

std::string checkPositioning(const Span& gpos) {
    const auto major = gpos.u16(0), minor = gpos.u16(2);
    if (!major || !minor) return "its GPOS table is cut short";
    if (*major != 1 || *minor != 0) return {};  // read by no one
    // Offsets chain from here: the list counts from the start of GPOS, a lookup from the list, a
    // subtable from its lookup.
    const auto listAt = gpos.u16(8);
    if (!listAt) return "its GPOS table is cut short";
    const auto lookups = gpos.u16(*listAt);
    if (!lookups || !gpos.has(*listAt + 2, 2 * uint64_t(*lookups))) return "its GPOS lookups lie outside it";
    for (uint32_t l = 0; l < *lookups; ++l) {
        const uint64_t lookup = *listAt + uint64_t(*gpos.u16(*listAt + 2 + 2 * l));
        const auto type = gpos.u16(lookup), subtables = gpos.u16(lookup + 4);
        if (!type || !subtables) return "its GPOS lookups lie outside it";
        // Type 2 is pair adjustment; lookups of other types are passed over before their subtables
        // are looked at.
        if (*type != 2) continue;
        if (!gpos.has(lookup + 6, 2 * uint64_t(*subtables))) return "its GPOS lookups lie outside it";
        for (uint32_t s = 0; s < *subtables; ++s)
            if (!validPairAdjustment(gpos, lookup + *gpos.u16(lookup + 6 + 2 * s)))
                return "its GPOS pair adjustments lie outside it";
    }
    return {};
}

std::string checkKerning(const Span& kern) {
    // The table's count at 2, then the first subtable's coverage at 8 and its pair count at 10.
    // Later subtables are not looked at.
    const auto tables = kern.u16(2), coverage = kern.u16(8), pairs = kern.u16(10);
    if (!tables || !coverage || !pairs) return "its kern table is cut short";
    if (*tables < 1 || *coverage != 1) return {};  // read by no one
    // A pair takes 6 bytes, two glyphs and a value: 10 pairs need 60 bytes from byte 18.
    return kern.has(18, 6 * uint64_t(*pairs)) ? std::string() : "its kern pairs lie outside the table";
}

}  // namespace

std::string fontProblem(const uint8_t* data, size_t size) {
    const Span file(data, size);
    Tables t;
    if (std::string why = readDirectory(file, t); !why.empty()) return why;
    const auto unitsPerEm = t.head->u16(18), locaFormat = t.head->u16(50);
    if (!unitsPerEm || !locaFormat) return "its head table is cut short";
    // Font sizes are divided by unitsPerEm, so zero must not get through; locaFormat is 0 for
    // short offsets and 1 for long.
    if (*unitsPerEm < 16 || *locaFormat > 1) return "its head table holds impossible values";
    const auto glyphCount = t.maxp->u16(4);
    if (!glyphCount || *glyphCount == 0) return "its maxp table is cut short or names no glyph";
    if (!t.hhea->has(0, 36)) return "its hhea table is cut short";
    const uint32_t metrics = *t.hhea->u16(34);
    // Glyphs past the last full metric reuse its advance, so there must be at least one, and no
    // more than there are glyphs.
    if (metrics == 0 || metrics > *glyphCount) return "its hhea table holds impossible values";
    // 4 bytes for a full metric and 2 for each glyph after those: 100 glyphs with 90 metrics need
    // 360 + 20 = 380. The subtraction cannot wrap, as metrics was held to the glyph count above.
    if (!t.hmtx->has(0, 4 * uint64_t(metrics) + 2 * uint64_t(*glyphCount - metrics))) return "its hmtx table is cut short";
    if (std::string why = checkCharacterMaps(*t.cmap); !why.empty()) return why;
    if (std::string why = checkGlyphs(t, *glyphCount, *locaFormat == 1); !why.empty()) return why;
    if (t.kern)
        if (std::string why = checkKerning(*t.kern); !why.empty()) return why;
    if (t.gpos)
        if (std::string why = checkPositioning(*t.gpos); !why.empty()) return why;
    return {};
}

}  // namespace text
