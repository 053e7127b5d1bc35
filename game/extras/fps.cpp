/*
 * Applies objetivo once, at start, through the world's quality settings.
 */
#include "game/extras/fps.h"

#include "engine/render/quality_settings.h"

CASA_REFLECT(fps, "fps") {}

void fps::start() { engine::QualitySettings::of(world()).setTargetFrameRate(objetivo); }
