/*
 * Supplies a fixed pool of opponent names as a read-only view, with no allocation and no copying.
 * The pool is a constant array inside `Names`, and a caller gets a pointer and a length onto it,
 * so each call yields the same entries in the same order. Picking one, and keeping two opponents
 * from sharing a name, is left to the caller.
 */
#include "game/data/Constants.h"

namespace vantorel {

// The array has to be `static`: the span only points at it, and an ordinary local would be gone
// once the call returns. As it is, the span and its entries stay valid for the whole run. The
// length comes from the array itself, so adding a name needs no count changed. Nicknames come
// first, then given names from "Aaliyah", then surnames from "Andersen". Emma, Noah and Sofia are
// the doubles: an even draw by index gives each twice as often as "Felix", and two different
// indexes can still give one name.
std::span<const std::string_view> Constants::Names() {
    // As common names go, three of them come twice.
    // clang-format off
    static constexpr std::string_view NAMES[] = {
        "PuttPirate", "BogeyBandit", "TeeRex", "FairwayFox", "ChipMuffin", "DivotDiva", "BirdieNumb", "HoleyMoly",
        "SirPuttsalot", "LipOutLou", "RoughRider", "BankShotBen", "GreenGoblet", "WindmillWin", "SandWitch", "MossBoss",
        "CupHunter", "DimpleDuke", "ParSnip", "EagleEyed", "SlowRoller", "WobblePutt", "TurfTurtle", "RimRattler",
        "LuckyBounce", "FlagNabber", "MulliganMo", "TapInTess", "CaddyCat", "PocketRocket", "SneakySlope", "PuddleDuck",
        "LavaLlama", "FrostyPutt", "CactusJill", "OtterSpace", "BumperBee", "RailRunner", "GemGobbler", "QuietPlease",
        "ForeAndAft", "NoodleArm", "WaffleIron", "PickleShot", "BiscuitBall", "TurboSnail", "CosmicCarrot",
        "JellyKnees", "CaptainCurve", "DizzyDimples", "MintyGreen", "PepperPutt", "SleepyAce", "RollyPolly",
        "ZigZagZoe", "BounceHouse", "PineNeedle", "ToadStool", "DuneBuggy", "SnowDrifter", "ReedWarbler", "EmberEel",
        "MagmaMama", "CloudNine", "SoggySocks", "TinyTitan", "GrandpaPar", "AuntieAce", "UncleBogey", "NightPutter",
        "EarlyBirdie", "SecondWind", "LastStroke", "WrongHole", "AlmostIn", "OneMoreGo", "SoftHands", "FullSend",
        "TrickyTee", "HappyHacker", "CleverClogs", "MuddyBoots", "FuzzyPeach", "LemonDrop", "PlumCrazy", "MangoTango",
        "RadishRoll", "CrumbTrail", "TeaAndTee", "Ace_High", "putt_putt7", "Birdie88", "tee4two", "Par3Pete",
        "golf_gnome", "Rolo2000", "mini_maxi", "Chip42", "lucky_13", "Fore44", "Aaliyah", "Adrian", "Agnes", "Ahmed",
        "Aiko", "Alba", "Alejandro", "Alice", "Amara", "Anders", "Anika", "Anton", "Astrid", "Aziz", "Beatriz",
        "Bianca", "Boris", "Bruno", "Camille", "Carlos", "Carmen", "Chiara", "Chloe", "Clara", "Dalia", "Daniel",
        "Dario", "Deepa", "Diego", "Dmitri", "Edith", "Elena", "Elias", "Emeka", "Emil", "Emma", "Esther", "Eva",
        "Farah", "Felix", "Finn", "Fiona", "Freya", "Gabriel", "Giulia", "Grace", "Gustav", "Hana", "Emma", "Hassan",
        "Noah", "Henrik", "Hugo", "Ida", "Imran", "Ines", "Ingrid", "Isaac", "Ivan", "Jamal", "Jasmine", "Javier",
        "Joanna", "Jonas", "Jorge", "Julia", "Kai", "Sofia", "Karim", "Katya", "Keira", "Kenji", "Kofi", "Lars",
        "Layla", "Leon", "Lina", "Lucas", "Lucia", "Magnus", "Malik", "Marco", "Maria", "Marta", "Mateo", "Maya",
        "Milan", "Mina", "Nadia", "Naomi", "Nico", "Nina", "Noah", "Nora", "Olga", "Oliver", "Omar", "Oscar", "Paula",
        "Pedro", "Priya", "Quentin", "Rafael", "Ravi", "Rosa", "Ruben", "Sakura", "Samir", "Sofia", "Stefan", "Tariq",
        "Tessa", "Theo", "Uma", "Vera", "Victor", "Wanda", "Xavier", "Yara", "Yusuf", "Zara", "Andersen", "Becker",
        "Costa", "Dubois", "Fischer", "Garcia", "Haddad", "Jensen", "Kowalski", "Larsen", "Moreau", "Novak", "Okafor",
        "Patel", "Rossi", "Santos", "Tanaka", "Weber",
    };
    // clang-format on
    return NAMES;
}

}  // namespace vantorel
