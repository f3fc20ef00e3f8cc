// Pets, the story heroes' outfits and the restaurants' interior sets: gaining them and putting them to use.
// Each gain also raises the progress counter that the cloud save compares.
#pragma once

namespace DataLevelRead {

void SetPetClaerValue(int pet);
// At home `pet` is a series, shown in `skin`. Otherwise it is the pet id to take into the current free-play mode.
void SetPetHomeGameEquip(bool home, int pet, int skin);

void SetMainHeroClearValue(int hero, int outfit);
void SetMainHeroEquip(int hero, int outfit);

// Raises the set by one level.
void SetNeiShiClaerValue(int restaurant);
void SetNeiShiEquipValue(int restaurant, bool shown);

}  // namespace DataLevelRead
