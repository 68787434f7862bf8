// The full edition's recording for the replay test (tests/game/replay_test.cpp),
// made with QUARRIX_REPLAY_RECORD=1 from the game as it plays now.
#include "game/replay.h"

namespace quarrix::test {

// Each checkpoint pairs a name with a one-line key=value state and a 64-bit number, in the order
// the replay reaches them. The fields trace one game: at first_brick, lilac slot 2 drops from 223
// to 0 while z and zahl go from 0 to 1. Each lost ball raises ballzahl by one and clears one more
// digit of noch, which runs 0111, 0011, 0001, 0000. neu and next_game carry the same number and
// rows. aimed and launched differ only in start and timer, and they share one number.
const ReplayRecording kReplayRecording{
    "replay_full",
    {
        {"opened",
         "mausx=200 mausy=850 ballx=0 bally=0 w=0 s=-1 ballzahl=0 start=0 z=0 level=0 qq=0 "
         "rt=0,0,0,0,0,0 gn=0,0,0,0,0,0 bl=0,0,0,0,0,0 ge=0,0,0,0,0,0 li=0,0,0,0,0,0 zahl=0000 "
         "noch=1111 timer=off notes=none",
         0xcea9ac6d06685852ull},
        {"neu",
         "mausx=200 mausy=850 ballx=0 bally=0 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0x96655e43f4746dedull},
        {"aimed",
         "mausx=180 mausy=850 ballx=215 bally=818 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0x68b4e526a2304998ull},
        {"launched",
         "mausx=180 mausy=850 ballx=215 bally=818 w=0 s=-5 ballzahl=0 start=2 z=0 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=on notes=none",
         0x68b4e526a2304998ull},
        {"first_brick",
         "mausx=180 mausy=850 ballx=215 bally=175 w=0 s=2 ballzahl=0 start=2 z=1 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0111 timer=on "
         "notes=1/62/0x1,128/62/127x1,0xbaf36764f32de3eb",
         0x58c852152334b637ull},
        {"paused",
         "mausx=180 mausy=850 ballx=215 bally=177 w=0 s=2 ballzahl=0 start=2 z=1 level=0 qq=0 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0111 timer=off notes=none",
         0x2b0194f4649b5c0cull},
        {"lost_ball_1",
         "mausx=500 mausy=850 ballx=215 bally=863 w=0 s=-4 ballzahl=1 start=1 z=1 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0011 timer=off "
         "notes=128/50/0x1,14/50/127x1,0x2ae46afe41ba5e84",
         0x1bff6f98cd067d74ull},
        {"relaunched",
         "mausx=400 mausy=850 ballx=435 bally=818 w=0 s=-4 ballzahl=1 start=2 z=1 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,0,330,437,0 zahl=0001 noch=0011 timer=on notes=none",
         0x249d5c30f852fc4dull},
        {"ten_bricks",
         "mausx=191 mausy=850 ballx=226 bally=68 w=0 s=2 ballzahl=1 start=2 z=87 level=0 qq=1 "
         "rt=9,116,223,330,0,0 gn=61,0,275,0,489,0 bl=9,116,0,330,0,0 ge=61,0,275,0,0,0 "
         "li=9,116,0,330,0,0 zahl=0087 noch=0011 timer=on "
         "notes=14/62/0x9,128/62/127x9,14/62/127x8,14/60/0x1,14/60/127x1,0x512c948d16aad93b",
         0x6c18fc2ddd69fea2ull},
        {"level_up",
         "mausx=225 mausy=850 ballx=260 bally=503 w=0 s=3 ballzahl=1 start=1 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=off "
         "notes=14/62/127x15,14/62/0x13,128/62/127x15,128/60/0x4,14/60/127x19,14/60/0x15,128/62/"
         "0x2,0x11721ce77f2dfd64",
         0x9dcf969ec28caa1cull},
        {"level_1_launched",
         "mausx=250 mausy=850 ballx=285 bally=818 w=0 s=3 ballzahl=1 start=2 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=on notes=none",
         0x1fe27b37389e9bc3ull},
        {"obstacle",
         "mausx=250 mausy=850 ballx=285 bally=423 w=0 s=2 ballzahl=1 start=2 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0011 timer=on "
         "notes=14/62/127x1,14/60/0x1,14/60/127x1,0x14655137cba73e65",
         0x06bd06506ed90edeull},
        {"lost_ball_2",
         "mausx=0 mausy=850 ballx=285 bally=863 w=0 s=-4 ballzahl=2 start=1 z=255 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0255 noch=0001 timer=off "
         "notes=14/50/0x1,14/50/127x1,0xeeebb55b6b3eed0a",
         0x087c36fc52e43285ull},
        {"lost_ball_3",
         "mausx=500 mausy=850 ballx=85 bally=863 w=0 s=-4 ballzahl=3 start=1 z=256 level=1 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,437,0 zahl=0256 noch=0000 timer=off "
         "notes=14/62/0x1,128/62/127x1,128/50/0x1,14/50/127x1,0x773dcd60a506d085",
         0x7868a418cb053c16ull},
        {"game_over",
         "mausx=0 mausy=850 ballx=485 bally=870 w=0 s=3 ballzahl=4 start=3 z=257 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,0,0 zahl=0257 noch=0000 timer=off "
         "notes=14/62/0x1,128/62/127x1,128/50/0x1,14/50/127x1,0x773dcd60a506d085",
         0x46f4fbfedeecad0bull},
        {"left_field",
         "mausx=0 mausy=850 ballx=485 bally=870 w=0 s=3 ballzahl=4 start=3 z=257 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=0,116,223,330,0,0 zahl=0257 noch=1111 timer=off notes=none",
         0xb3d56e5cad6c1b0eull},
        {"next_game",
         "mausx=0 mausy=850 ballx=485 bally=870 w=0 s=-5 ballzahl=0 start=1 z=0 level=0 qq=1 "
         "rt=9,116,223,330,437,0 gn=61,168,275,382,489,0 bl=9,116,223,330,437,0 "
         "ge=61,168,275,382,489,0 li=9,116,223,330,437,0 zahl=0000 noch=0111 timer=off notes=none",
         0x96655e43f4746dedull},
    }};

}  // namespace quarrix::test
