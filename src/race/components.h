/*
 * Declares the one call that registers the race's component types.
 */
#pragma once

void RegisterRaceComponents();
