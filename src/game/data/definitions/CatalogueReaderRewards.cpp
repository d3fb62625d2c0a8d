/*
 * Reads what players can win: the trophy road, the gems ladder, the golden treasure and the
 * seasons. Their reward texts go through ReadReward, which fills in placeholders, splits at commas
 * and has ParseContent check each part against WORDINGS and, through CanGrant, against what the
 * catalogue already holds. The trophy road and the seasons' track share ReadPair, which adds two
 * rewards for each row. A reward's index is its place in its list.
 */
#include "engine/core/Strings.h"
#include "game/data/definitions/CatalogueReader.h"

namespace vantorel {
namespace {

/// What follows the kind in a reward's text.
struct Wording {
    // The flags fix the number of words, 1 for the kind and 1 for each flag set: "Powerup Jump 3"
    // has 3, "Pack" has 1.
    bool hasName;
    bool hasAmount;
    std::string_view example;
};

/// By Enums::Reward.
constexpr Wording WORDINGS[] = {
    {false, true, "Coins 100"},     {false, true, "Key 1"},           {true, false, "Chest Rare"},
    {true, true, "Powerup Jump 3"}, {true, true, "Booster Wish 30"},  {true, false, "Customization ball_1"},
    {false, false, "Pack"},         {true, false, "Level forest_e1"},
};

void Append(std::vector<Reward>& list, Reward reward) {
    // Set before the push, while the size is still the new reward's own position.
    reward.index = static_cast<int>(list.size());
    list.push_back(std::move(reward));
}

void NamePicturesAndSounds(PassSO& season) {
    season.openSound = "ui_pass_welcome";
    season.music = "music_pass";
    season.windowBackground = season.name + "_background";
    season.windowOverlay1 = season.name + "_overlay_1";
    season.windowOverlay2 = season.name + "_overlay_2";
    season.adBanner = season.name + "_banner";
    season.limitedChestsClosed.fill("chest_limited");
    season.limitedChestsOpened.fill("chest_limited_open");
}

}  // namespace

void CatalogueReader::ReadRank(TableRow& row) {
    ReadPair(row, "trophies", catalogue.trophyRoadRewards, {});
}

void CatalogueReader::ReadGemsStep(TableRow& row) {
    const auto read = [&](const std::string& key) {
        Reward reward = ReadReward(row, key);
        reward.index = static_cast<int>(catalogue.gemsMadnessRewards.size());
        reward.unlockValue = row.Get<int>("gems");
        reward.specialChestContentFunction = row.Get<std::string>("special", "");
        return reward;
    };
    if (row.Has("firstTime")) {
        // Pads with nullopt for the steps that have no first-time reward, so that both lists share
        // their indexes. If the step at index 3 is the first to have one, three empty entries come
        // before it. The list ends at the last such step and may be shorter than the ordinary one.
        catalogue.gemsMadnessRewardsOverride.resize(catalogue.gemsMadnessRewards.size());
        catalogue.gemsMadnessRewardsOverride.emplace_back(read("firstTime"));
    }
    catalogue.gemsMadnessRewards.push_back(read("reward"));
}

void CatalogueReader::ReadTreasure(TableRow& row) {
    Reward reward = ReadReward(row, "reward");
    reward.productID = row.Get<std::string>("product", "");
    Append(catalogue.goldenTreasureRewards, std::move(reward));
}

void CatalogueReader::ReadSeason(TableRow& row) {
    PassSO& season = Add<PassSO>(row);
    const auto ends = row.Get<std::string>("ends");
    if (!PassSO::ParseEndTime(ends)) {
        row.Fail("\"ends\" takes a date such as \"31.01.2026\"");
    }
    season.SetEndTime(ends);
    season.look = ReadLook(row);
    NamePicturesAndSounds(season);
    ReadSeasonItems(row, season);
    ReadSeasonTrack(row, season);
    // The file's order is kept, so the seasons must be listed by date.
    catalogue.passes.push_back(&season);
}

void CatalogueReader::ReadSeasonItems(TableRow& row, PassSO& season) {
    // Each season adds one hat here and one pass in ReadSeason, so the two share an index.
    catalogue.PassUnlockHats.push_back(Resolve<Hat>(row, "hat", row.Get<std::string>("hat")).name);
    season.limitedClubs.push_back(&Resolve<Club>(row, "club", row.Get<std::string>("club")));
    for (const std::string& name : row.Get<std::vector<std::string>>("limited")) {
        season.limitedCustomizations.push_back(&Resolve<Customization>(row, "item", name));
    }
    season.limitedChestSlots = row.Get<int>("chestSlots");
    const std::vector<int> parts = row.Numbers("chestParts", 2);
    season.limitedChestParts = {parts[0], parts[1]};
}

void CatalogueReader::ReadSeasonTrack(TableRow& row, PassSO& season) {
    const Prizes prizes{{"{emote}", Resolve<Emote>(row, "emote", row.Get<std::string>("emote")).name},
                        {"{avatar}", Resolve<Avatar>(row, "avatar", row.Get<std::string>("avatar")).name}};
    // The track file is read again for each season, and just the two placeholders differ: a step
    // with "Customization {avatar}" grants that season's avatar.
    TableRow::ForEach(AddressOf("pass_track"),
                      [&](TableRow& step) { ReadPair(step, "crowns", season.rewards, prizes); });
}

void CatalogueReader::ReadPair(TableRow& row, const std::string& currency, std::vector<Reward>& list,
                               const Prizes& prizes) const {
    for (const bool isExclusive : {false, true}) {
        const std::string side = isExclusive ? "exclusive" : "free";
        // A missing side still adds an empty reward, so each row takes two places: the third row
        // fills indexes 4 and 5.
        Reward reward = row.Has(side) ? ReadReward(row, side, prizes) : Reward();
        reward.isExclusive = isExclusive;
        reward.unlockValue = row.Get<int>(currency);
        reward.specialChestContentFunction = row.Get<std::string>(isExclusive ? "exclusiveSpecial" : "special", "");
        Append(list, std::move(reward));
    }
}

Reward CatalogueReader::ReadReward(TableRow& row, const std::string& key, const Prizes& prizes) const {
    auto text = row.Get<std::string>(key);
    for (const auto& [placeholder, name] : prizes) {
        text = ReplaceAll(text, placeholder, name);
    }
    Reward reward;
    for (const std::string_view entry : Split(text, ',')) {
        reward.content.push_back(ParseContent(row, Trim(entry)));
    }
    return reward;
}

Reward::Content CatalogueReader::ParseContent(const TableRow& row, std::string_view text) const {
    const std::vector<std::string_view> words = Words(text);
    Reward::Content content{Parse<Enums::Reward>(row, "kind of reward", words.empty() ? "" : words.front())};
    // The kind is the index, so WORDINGS needs a row for each value of Enums::Reward, in the same
    // order.
    const Wording& wording = WORDINGS[static_cast<std::size_t>(content.reward)];
    content.amount = wording.hasAmount ? ParseNumber<int>(words.back()).value_or(0) : 0;
    // The first test catches a missing or extra word, the second an amount that is zero, negative
    // or no number, which value_or has turned into 0.
    if (std::ssize(words) != 1 + wording.hasName + wording.hasAmount || (wording.hasAmount && content.amount <= 0)) {
        row.Fail(fmt::format("\"{}\" should read like \"{}\"", text, wording.example));
    }
    content.rewardID = wording.hasName ? words[1] : "";
    if (!CanGrant(content)) {
        row.Fail(fmt::format("there is no {} \"{}\"", words.front(), content.rewardID));
    }
    return content;
}

bool CatalogueReader::CanGrant(const Reward::Content& content) const {
    const std::string& name = content.rewardID;
    switch (content.reward) {
    case Enums::Reward::Chest:
        return ParseEnum<Enums::Rarity>(name).has_value();
    case Enums::Reward::Powerup:
        return ParseEnum<Enums::Powerup>(name).has_value();
    case Enums::Reward::Booster:
        return ParseEnum<Enums::Booster>(name).has_value();
    case Enums::Reward::Customization:
        // Emotes and avatars are not equipment, so Find<Customization> gives null for them and
        // each needs its own search.
        return catalogue.Find<Customization>(name) || catalogue.Find<Emote>(name) || catalogue.Find<Avatar>(name);
    case Enums::Reward::Level:
        return catalogue.Find<Level>(name) != nullptr;
    // Kinds without a name have nothing to look up. A new kind with a name passes unchecked until
    // it gets a case here.
    default:
        return true;
    }
}

}  // namespace vantorel
