// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The 25 built-in brick layouts, drawn as text and turned into brick codes at compile time.
//
// Each level is 19 text rows (brick rows 0-18) of 13 characters, one per cell:
//   .    empty
//   1-8  plain brick of that colour
//   B    bomb brick
//   T    tough brick (two hits)
//   S    solid brick (never destroyed)
//   ^    one-way brick a ball passes moving up; it stops balls moving down
//   v    one-way brick a ball passes moving down; it stops balls moving up
//   A    armoured brick (four hits)
#include "levels/layout_text.h"
#include "levels/level_data.h"

namespace {

constexpr std::array<LevelText, LevelCount> LevelTexts = {{
    // Level 1. Chevrons: a full five-row wall striped in V-shaped bands of three colours.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "1321321231231", // 3
        "2132132312312", // 4
        "3213213123123", // 5
        "1321321231231", // 6
        "2132132312312", // 7
        ".............", // 8
        ".............", // 9
        ".............", // 10
        ".............", // 11
        ".............", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 2. Gateway: a rainbow wall with a small arched doorway framed by tough bricks.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "4444444444444", // 3
        "3333333333333", // 4
        "2222222222222", // 5
        "1111111111111", // 6
        "22222TTT22222", // 7
        "3333TT.TT3333", // 8
        "4444T...T4444", // 9
        "4444T...T4444", // 10
        ".............", // 11
        ".............", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 3. Blinds: seven full rows with empty lanes between them, studded with armoured bricks;
    // the ball rattles along each lane.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "4444444444444", // 3
        ".............", // 4
        "333A33333A333", // 5
        ".............", // 6
        "2222222222222", // 7
        ".............", // 8
        "A11111A11111A", // 9
        ".............", // 10
        "2222222222222", // 11
        ".............", // 12
        "333A33333A333", // 13
        ".............", // 14
        "4444444444444", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 4. Twin umbrellas: solid canopies shelter two brick clusters that must be reached from
    // the sides, over a fountain and two corner posts.
    {{
        ".............", // 0
        ".............", // 1
        ".22222.33333.", // 2
        ".21112.34443.", // 3
        ".SSSSS.SSSSS.", // 4
        ".....4.4.....", // 5
        "......T......", // 6
        ".....T4T.....", // 7
        "....T141T....", // 8
        "....SSSSS....", // 9
        "T1.........1T", // 10
        "11.........11", // 11
        "SS22.....22SS", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 5. Castle: two towers and a keep with solid battlements, arrow slits and an armoured
    // portcullis over an open gate.
    {{
        ".............", // 0
        ".............", // 1
        ".S.S.....S.S.", // 2
        ".444.....444.", // 3
        ".424.....424.", // 4
        ".424S.S.S424.", // 5
        ".4.4TTTTT4.4.", // 6
        ".42411111424.", // 7
        ".42412121424.", // 8
        ".4.4121214.4.", // 9
        ".42411A11424.", // 10
        ".4241T.T1424.", // 11
        ".4241T.T1424.", // 12
        ".4241T.T1424.", // 13
        ".4441T.T1444.", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 6. Invader: a pixel-art invader with solid eyes above three bunkers.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "...T.....T...", // 3
        "....T...T....", // 4
        "...1111111...", // 5
        "..11S111S11..", // 6
        ".11111111111.", // 7
        ".1.1111111.1.", // 8
        ".1.22...22.1.", // 9
        "....22.22....", // 10
        ".............", // 11
        "3333.444.3333", // 12
        "33.3.4.4.3.33", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 7. Hourglass: solid plates top and bottom, armoured glass, sand above and below and a
    // trickle of bombs through the neck.
    {{
        ".............", // 0
        ".............", // 1
        ".SSSSSSSSSSS.", // 2
        ".A555555555A.", // 3
        "..A5555555A..", // 4
        "...A55555A...", // 5
        "....A555A....", // 6
        ".....A5A.....", // 7
        "......B......", // 8
        ".....ABA.....", // 9
        "....A.B.A....", // 10
        "...A..6..A...", // 11
        "..A.B666B.A..", // 12
        ".A..66666..A.", // 13
        ".A.6666666.A.", // 14
        ".A666666666A.", // 15
        "..SSSS.SSSS..", // 16
        "..1.......1..", // 17
        ".212.....212.", // 18
    }},
    // Level 8. Balloon: a seven-colour striped balloon with a bomb for a burner and a basket of
    // tough bricks.
    {{
        ".............", // 0
        ".............", // 1
        ".....676.....", // 2
        "...4567654...", // 3
        "..345676543..", // 4
        ".23456765432.", // 5
        "1234567654321", // 6
        "1234567654321", // 7
        ".23456765432.", // 8
        "...4567654...", // 9
        "....56765....", // 10
        ".....676.....", // 11
        ".....1B1.....", // 12
        ".....1.1.....", // 13
        "....1...1....", // 14
        "....TTTTT....", // 15
        "....T222T....", // 16
        "....TTTTT....", // 17
        ".............", // 18
    }},
    // Level 9. Target: a solid outer ring and a solid inner ring, each with gates, around two brick
    // rings and an armoured bullseye.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "SSSS.....SSSS", // 3
        "S11111111111S", // 4
        "S15555555551S", // 5
        "S15SS...SS51S", // 6
        "S15S.....S51S", // 7
        "S15S.TTT.S51S", // 8
        "S15S.TAT.S51S", // 9
        ".15..TBT..51.", // 10
        "S15S.TAT.S51S", // 11
        "S15S.TTT.S51S", // 12
        "S15S.....S51S", // 13
        "S15SS...SS51S", // 14
        "S15555555551S", // 15
        "S11111.11111S", // 16
        "SSSSS...SSSSS", // 17
        ".............", // 18
    }},
    // Level 10. Organ: solid pipes hang from a solid roof, and nineteen bricks wait at the
    // tops of the shafts between them.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "SSSSSSSSSSSSS", // 3
        "S4S4S4S4S4S4S", // 4
        "S2S2S2S2S2S2S", // 5
        "S1S1S1S1S1S1S", // 6
        "S.S.S.S.S.S.S", // 7
        "S.S.S.S.S.S.S", // 8
        "S.S.S.S.S.S.S", // 9
        "S.S.S.S.S.S.S", // 10
        "S.S.S.S.S.S.S", // 11
        "S.S.......S.S", // 12
        "S.S.......S.S", // 13
        "S...........S", // 14
        "S...........S", // 15
        ".............", // 16
        ".............", // 17
        "S.....4.....S", // 18
    }},
    // Level 11. Owl: bomb eyes set in tough rings, an armoured beak, a hollow chequered belly and
    // armoured ears and feet.
    {{
        ".............", // 0
        ".............", // 1
        ".A.........A.", // 2
        ".AA.......AA.", // 3
        ".44444444444.", // 4
        ".4TTT444TTT4.", // 5
        ".4TBT444TBT4.", // 6
        ".4TTT4A4TTT4.", // 7
        "..4444A4444..", // 8
        "..44.....44..", // 9
        "..4.T.T.T.4..", // 10
        "..4T.T.T.T4..", // 11
        "..4.T.T.T.4..", // 12
        "...44...44...", // 13
        "....44444....", // 14
        "....44.44....", // 15
        "...AA...AA...", // 16
        "..A.A...A.A..", // 17
        ".............", // 18
    }},
    // Level 12. Vault: a solid fortress entered only through a gap in its roof; the way up is the
    // one-way brick at the left, the way back down the one at the right.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        ".SSSSS.SSSSS.", // 3
        ".S.........S.", // 4
        ".S.3333333.S.", // 5
        ".S.3222223.S.", // 6
        ".S.32BBB23.S.", // 7
        ".S.32BAB23.S.", // 8
        ".S.32BBB23.S.", // 9
        ".S.3222223.S.", // 10
        ".S.3333333.S.", // 11
        ".S.........S.", // 12
        "^SSSSSSSSSSSv", // 13
        ".............", // 14
        "..111111111..", // 15
        ".............", // 16
        "...1111111...", // 17
        ".............", // 18
    }},
    // Level 13. Butterfly: patterned wings with bomb spots on either side of a tough body.
    {{
        ".............", // 0
        ".............", // 1
        "777.8...8.777", // 2
        "75557...75557", // 3
        "75B557T755B57", // 4
        "755335T533557", // 5
        "753333T333357", // 6
        "753B33T33B357", // 7
        "775333T333577", // 8
        "..7755T5577..", // 9
        "..4411T1144..", // 10
        ".441BBTBB144.", // 11
        "441111T111144", // 12
        "44BB11T11BB44", // 13
        ".44411T11444.", // 14
        "...444T444...", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 14. Valve chambers: two solid boxes of bricks whose floors let the ball in at one end
    // and out at the other, behind three full rows.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "SSSSSS.SSSSSS", // 3
        "S5555S.S5555S", // 4
        "S5AA5S.S5AA5S", // 5
        "S5555S.S5555S", // 6
        "S1111S.S1111S", // 7
        "S....S.S....S", // 8
        "S^^vvSTSvv^^S", // 9
        "1111111111111", // 10
        "5555555555555", // 11
        "1T1T1T1T1T1T1", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 15. Shelves: solid shelves with one-way gates that lift the ball up a storey at a time,
    // and open drops back down.
    {{
        ".............", // 0
        ".............", // 1
        "1212121212121", // 2
        "2121212121212", // 3
        "SS^^.....^^SS", // 4
        "1111BB.BB1111", // 5
        "1111111111111", // 6
        "SvvvS...SvvvS", // 7
        ".............", // 8
        "2B222222222B2", // 9
        "..2.2.2.2.2..", // 10
        "......B......", // 11
        ".............", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 16. Floors: two solid floors with one-way lifts up and drains down between three layers
    // of bricks.
    {{
        ".............", // 0
        ".............", // 1
        "4444444444444", // 2
        "4888888888884", // 3
        "4111111111114", // 4
        "SS^^.vvv.^^SS", // 5
        ".............", // 6
        "1T1T1T1T1T1T1", // 7
        "1T1T1T1T1T1T1", // 8
        "4444444444444", // 9
        "SvvS..^..SvvS", // 10
        "8181818181818", // 11
        "BTBTBT1TBTBTB", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 17. Chessboard: a full thirteen-by-thirteen board crossed by a bomb X.
    {{
        ".............", // 0
        ".............", // 1
        "B37373737373B", // 2
        "3B373737373B3", // 3
        "73B3737373B37", // 4
        "373B37373B373", // 5
        "7373B373B3737", // 6
        "37373B3B37373", // 7
        "737373B373737", // 8
        "37373B3B37373", // 9
        "7373B373B3737", // 10
        "373B37373B373", // 11
        "73B3737373B37", // 12
        "3B373737373B3", // 13
        "B37373737373B", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 18. Shower: a solid ceiling of one-way drains; the top rows are reached only round its
    // ends, then the ball falls back through.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "2626262626262", // 3
        "6B626262626B6", // 4
        "2626262626262", // 5
        ".SvvSvSvSvvS.", // 6
        ".............", // 7
        ".66666666666.", // 8
        ".62222222226.", // 9
        ".6BSSSSSSSB6.", // 10
        ".62222222226.", // 11
        ".66666666666.", // 12
        "..BB..B..BB..", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 19. Pyramid: a stepped pyramid banded in all eight colours, with hidden bombs and tough
    // doors, between two solid obelisks.
    {{
        ".............", // 0
        "......8......", // 1
        ".....777.....", // 2
        ".....777.....", // 3
        "....66666....", // 4
        "S...66T66...S", // 5
        "S..5555555..S", // 6
        "S..555B555..S", // 7
        "S.444444444.S", // 8
        "S.444B4B444.S", // 9
        "S33333T33333S", // 10
        "S333B333B333S", // 11
        "222222T222222", // 12
        "111T11T11T111", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 20. Serpentine: four solid shelves with alternating gaps turn the field into a winding
    // climb through five brick bands.
    {{
        "3333.333.3333", // 0
        "1T1T1T1T1T1T1", // 1
        ".............", // 2
        "SSSSSSSSSS...", // 3
        "3333333333333", // 4
        "1111111111111", // 5
        ".............", // 6
        "...SSSSSSSSSS", // 7
        "3333333333333", // 8
        "B11111111111B", // 9
        ".............", // 10
        "SSSSSSSSSS...", // 11
        "3333333333333", // 12
        "1111111111111", // 13
        ".............", // 14
        "...SSSSSSSSSS", // 15
        ".............", // 16
        "3333333333333", // 17
        ".T.T.T.T.T.T.", // 18
    }},
    // Level 21. Loop tubes: a heart between two solid tubes, one-way up on the left and one-way
    // down on the right, feeding the bricks on top.
    {{
        ".............", // 0
        ".............", // 1
        "4545454545454", // 2
        "5.4.5.4.5.4.5", // 3
        ".............", // 4
        "S^SSSSSSSSSvS", // 5
        "S^S.......SvS", // 6
        "S^S.22.22.SvS", // 7
        "S^S2112112SvS", // 8
        "S^S.21112.SvS", // 9
        "S^S..212..SvS", // 10
        "S^S...2...SvS", // 11
        "S^S.......SvS", // 12
        ".............", // 13
        ".............", // 14
        "..1.......1..", // 15
        ".1S1.....1S1.", // 16
        "..S.......S..", // 17
        ".............", // 18
    }},
    // Level 22. Steel chevrons: nested V-shaped solid walls, open at their points and broken in
    // their arms, through dense bands with tough tips and bombs.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "5555S111S5555", // 3
        "S5555S1S5555S", // 4
        "TSB555.555BST", // 5
        "1TS5555555ST1", // 6
        "115.55555.511", // 7
        "1115S555S5111", // 8
        "S1115S5S5111S", // 9
        "TSB115.511BST", // 10
        "5TS1115111ST5", // 11
        "555.11111.555", // 12
        "5555S111S5555", // 13
        "S5555S1S5555S", // 14
        "TSB555.555BST", // 15
        "1TS5555555ST1", // 16
        "115.55555.511", // 17
        ".............", // 18
    }},
    // Level 23. Fortress: a solid keep with three gates in its base around a tough-walled treasury,
    // guarded by bomb turrets.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "SSSSSSSSSSSSS", // 3
        "S.....B.....S", // 4
        "S.TTTTTTTTT.S", // 5
        "S.T2222222T.S", // 6
        "S.T2S2B2S2T.S", // 7
        "S.T2222222T.S", // 8
        "S.TTTTTTTTT.S", // 9
        "S...........S", // 10
        "SS.SSS.SSS.SS", // 11
        ".............", // 12
        "..B.......B..", // 13
        ".SSS.....SSS.", // 14
        ".............", // 15
        "S...........S", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 24. Minefield: tough pillars packed with bombs, split by three narrow lanes.
    {{
        ".............", // 0
        ".............", // 1
        ".............", // 2
        "...TBT.TBT...", // 3
        "TT.TTT.TTT.TT", // 4
        "TB.TBT.TBT.BT", // 5
        "TT.TTT.TTT.TT", // 6
        "TT.TBT.TBT.TT", // 7
        "TT.TTT.TTT.TT", // 8
        "TB.TBT.TBT.BT", // 9
        "TT.T.T.T.T.TT", // 10
        "TT.TBT.TBT.TT", // 11
        "TT.TTT.TTT.TT", // 12
        "TB.TBT.TBT.BT", // 13
        "TT.TTT.TTT.TT", // 14
        "TT.TBT.TBT.TT", // 15
        "...TTT.TTT...", // 16
        ".............", // 17
        ".............", // 18
    }},
    // Level 25. Beetle: a nine-column beetle with spotted wing cases; the only level whose field
    // drifts, so it keeps to columns 0-8.
    {{
        ".2.....2.....", // 0
        "..2...2......", // 1
        ".2222222.....", // 2
        "221222122....", // 3
        "222212222....", // 4
        "2B11211B2....", // 5
        "211121112....", // 6
        "21B121B12....", // 7
        "211121112....", // 8
        "22.222.22....", // 9
        ".............", // 10
        ".............", // 11
        ".............", // 12
        ".............", // 13
        ".............", // 14
        ".............", // 15
        ".............", // 16
        ".............", // 17
        ".............", // 18
    }},
}};

} // namespace

constinit const LevelLayoutStore LevelLayoutData = BuildLayoutStore(LevelTexts);
