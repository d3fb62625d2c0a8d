/*
 * Declares the reader that fills one catalogue; its methods are split over two source files, the
 * collection in one and the rewards in the other. The templates Add, Resolve and Parse turn a
 * row's text into a new entry, an existing one or an enum value, or fail with a message for that
 * row.
 */
#pragma once

#include <map>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/TableRow.h"

namespace vantorel {

/// Fills a catalogue from the files that docs/definitions.md describes.
class CatalogueReader {
public:
    // Holds a reference, so the catalogue must outlive the reader; the folder is copied.
    CatalogueReader(Catalogue& catalogue, std::string_view folder) : catalogue(catalogue), folder(folder) {}

    // A second run on the same catalogue would find its own names taken and fail.
    void Read();

private:
    /// What stands in for "{avatar}" and the like in a reward.
    using Prizes = std::map<std::string, std::string, std::less<>>;

    void ReadPalette();
    void ReadTable(std::string_view file, void (CatalogueReader::*read)(TableRow&));
    std::string AddressOf(std::string_view file) const;

    // The collection.
    void ReadClub(TableRow& row);
    void ReadBall(TableRow& row);
    void ReadTrail(TableRow& row);
    void ReadHoleEffect(TableRow& row);
    void ReadHat(TableRow& row);
    void ReadEmote(TableRow& row);
    void ReadAvatar(TableRow& row);
    void ReadLevel(TableRow& row);
    void ReadLoadingHint(TableRow& row);
    Look ReadLook(TableRow& row) const;

    // The body is in CatalogueReader.cpp, so only that file can instantiate it.
    template <class T>
    T& AddEquipment(TableRow& row, Enums::Customization kind);

    // The rewards.
    void ReadRank(TableRow& row);
    void ReadGemsStep(TableRow& row);
    void ReadTreasure(TableRow& row);
    void ReadSeason(TableRow& row);
    void ReadSeasonItems(TableRow& row, PassSO& season);
    void ReadSeasonTrack(TableRow& row, PassSO& season);
    void ReadPair(TableRow& row, const std::string& currency, std::vector<Reward>& list, const Prizes& prizes) const;
    Reward ReadReward(TableRow& row, const std::string& key, const Prizes& prizes = {}) const;
    Reward::Content ParseContent(const TableRow& row, std::string_view text) const;
    bool CanGrant(const Reward::Content& content) const;

    static std::string CheckTextId(const TableRow& row, std::string id);

    /// The name is also the id of the text that players see.
    template <class T>
    T& Add(TableRow& row) {
        const auto name = row.Get<std::string>("name");
        // Looks among the definitions of every kind, so a hat and a level cannot share a name.
        // Find relies on that: it stops at the first match, whatever its type.
        if (catalogue.Find(name)) {
            row.Fail("the name is already taken");
        }
        T& added = catalogue.Add<T>(name);
        added.translationID = CheckTextId(row, name);
        return added;
    }

    template <class T>
    T& Resolve(const TableRow& row, std::string_view what, std::string_view name) const {
        // Null also when the name belongs to an entry of another type, so a club named as a hat
        // gets the same message.
        T* found = catalogue.Find<T>(name);
        if (!found) {
            row.Fail(fmt::format("there is no {} \"{}\"", what, name));
        }
        return *found;
    }

    template <class Enum>
    static Enum Parse(const TableRow& row, std::string_view what, std::string_view name) {
        const std::optional<Enum> parsed = ParseEnum<Enum>(name);
        if (!parsed) {
            row.Fail(fmt::format("there is no {} \"{}\"", what, name));
        }
        return *parsed;
    }

    Catalogue& catalogue;
    std::string folder;
    // Colours by name; std::less<> lets ReadLook search with a string_view without building a
    // string.
    std::map<std::string, Color, std::less<>> palette;
};

}  // namespace vantorel
