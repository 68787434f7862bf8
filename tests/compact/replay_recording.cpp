// The compact edition's recording for the replay test (tests/game/replay_test.cpp),
// made with QUARRIX_REPLAY_RECORD=1 from the game as it plays now.
#include "game/replay.h"

namespace quarrix::test {

// Checkpoints in play order, each a label, a line of key=value fields and a 64-bit value. Some
// fields move together. zahl is z padded to four digits, so z=88 gives 0088 and z=255 gives 0255.
// ballzahl rises by one at each lost_ball checkpoint and reaches 4 at game_over, while noch drops
// one digit at a time from 0111 to 0000. timer=on appears only where start=2. Each of the five
// position lists has six entries, and the sixth is 0 in every checkpoint. "neu" and "next_game"
// end with the same value, although their text differs in mausx, ballx, bally and qq.
const ReplayRecording kReplayRecording{
    "replay_compact",
    {
        {"opened",
         "mausx=200 mausy=655 ballx=0 bally=0 w=0 s=-1 ballzahl=0 start=0 z=0 level=0 qq=0 "
         "rt=0,0,0,0,0,0 gn=0,0,0,0,0,0 bl=0,0,0,0,0,0 ge=0,0,0,0,0,0 li=0,0,0,0,0,0 zahl=0000 "
         "noch=1111 timer=off notes=none",
         0xa4c87811e3d85a02ull},
        {"neu",
         "mausx=200 mausy=655 ballx=0 bally=0 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0xe14cd0fba53c84f1ull},
        {"aimed",
         "mausx=180 mausy=655 ballx=215 bally=625 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0x179677ed3a49516cull},
        {"launched",
         "mausx=180 mausy=655 ballx=215 bally=600 w=0 s=-5 ballzahl=0 start=2 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=on notes=none",
         0x10f7a3986dc1c3efull},
        {"first_brick",
         "mausx=180 mausy=655 ballx=215 bally=172 w=0 s=2 ballzahl=0 start=2 z=1 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0111 timer=on "
         "notes=1/62/0x1,128/62/127x1,0xbaf36764f32de3eb",
         0xc5620205d7ad2248ull},
        {"paused",
         "mausx=180 mausy=655 ballx=215 bally=174 w=0 s=2 ballzahl=0 start=2 z=1 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0111 timer=off notes=none",
         0x7d965c45d1aaf71bull},
        {"lost_ball_1",
         "mausx=500 mausy=655 ballx=215 bally=636 w=0 s=-4 ballzahl=1 start=1 z=1 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0011 timer=off "
         "notes=128/50/0x1,14/50/127x1,0x2ae46afe41ba5e84",
         0x5683c3a328041b4cull},
        {"relaunched",
         "mausx=400 mausy=655 ballx=435 bally=600 w=0 s=-4 ballzahl=1 start=2 z=1 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0011 timer=on notes=none",
         0x95d6815562f51b49ull},
        {"ten_bricks",
         "mausx=330 mausy=655 ballx=365 bally=37 w=0 s=2 ballzahl=1 start=2 z=88 level=0 qq=1 "
         "rt=9,116,223,0,0,0 gn=61,168,275,0,489,0 bl=9,116,223,0,0,0 ge=61,168,275,0,0,0 "
         "li=9,116,0,0,0,0 zahl=0088 noch=0011 timer=on "
         "notes=14/62/0x9,128/62/127x9,14/62/127x8,128/60/0x1,14/60/127x1,0x2a9e9cce48836e55",
         0xb73879990e969e9full},
        {"level_up",
         "mausx=128 mausy=655 ballx=163 bally=503 w=0 s=3 ballzahl=1 start=1 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=off "
         "notes=14/62/127x16,14/62/0x15,128/62/127x15,128/60/0x2,14/60/127x8,14/60/"
         "0x6,0xaa914532123b98b4",
         0x06c2f7c7b4f3d11cull},
        {"level_1_launched",
         "mausx=250 mausy=655 ballx=285 bally=600 w=0 s=3 ballzahl=1 start=2 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=on notes=none",
         0xf048d23c7cf34739ull},
        {"obstacle",
         "mausx=250 mausy=655 ballx=285 bally=424 w=0 s=2 ballzahl=1 start=2 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=on "
         "notes=14/62/127x1,14/60/0x1,14/60/127x1,0x14655137cba73e65",
         0xaaf22a22b5526c62ull},
        {"lost_ball_2",
         "mausx=0 mausy=655 ballx=285 bally=636 w=0 s=-4 ballzahl=2 start=1 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0001 timer=off "
         "notes=14/50/0x1,14/50/127x1,0xeeebb55b6b3eed0a",
         0xaed9c9239ede1919ull},
        {"lost_ball_3",
         "mausx=500 mausy=655 ballx=85 bally=636 w=0 s=-4 ballzahl=3 start=1 z=256 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,437,0 zahl=0256 noch=0000 timer=off "
         "notes=14/62/0x1,128/62/127x1,128/50/0x1,14/50/127x1,0x773dcd60a506d085",
         0x95c19398f869366dull},
        {"game_over",
         "mausx=0 mausy=655 ballx=485 bally=643 w=0 s=3 ballzahl=4 start=3 z=257 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,0,0 zahl=0257 noch=0000 timer=off "
         "notes=14/62/0x1,128/62/127x1,128/50/0x1,14/50/127x1,0x773dcd60a506d085",
         0x006bfa1a36ccbb85ull},
        {"left_field",
         "mausx=0 mausy=655 ballx=485 bally=643 w=0 s=3 ballzahl=4 start=3 z=257 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,0,0 zahl=0257 noch=1111 timer=off notes=none",
         0xe9d5d36dd4b00854ull},
        {"next_game",
         "mausx=0 mausy=655 ballx=485 bally=643 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0xe14cd0fba53c84f1ull},
    }};

}  // namespace quarrix::test
