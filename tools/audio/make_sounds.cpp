// Writes the game's eleven sound effects into the directory given on the command line.
#include <cstdio>
#include <string>

#include "sound_recipes.h"
#include "wav_writer.h"

namespace {

bool Write(const std::string& dir, const char* name, const std::vector<float>& samples) {
    std::string path = dir + "/" + name;
    if (!WriteWav16(path, samples, EffectRate)) {
        std::printf("cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_sounds OUTPUT_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    bool ok = Write(dir, "base.wav", MakePaddleKnock());
    ok = Write(dir, "brick1.wav", MakeBrickClink()) && ok;
    ok = Write(dir, "brick2.wav", MakeBrickPop()) && ok;
    ok = Write(dir, "brick3.wav", MakeGlassClink()) && ok;
    ok = Write(dir, "explode1.wav", MakeSmallExplosion()) && ok;
    ok = Write(dir, "bonus.wav", MakeBonusChime()) && ok;
    ok = Write(dir, "explode2.wav", MakeBigExplosion()) && ok;
    ok = Write(dir, "fire.wav", MakeLaserShot()) && ok;
    ok = Write(dir, "wall.wav", MakeWallTick()) && ok;
    ok = Write(dir, "pickup.wav", MakePickupBlip()) && ok;
    ok = Write(dir, "warp.wav", MakeWarpSweep()) && ok;
    return ok ? 0 : 1;
}
