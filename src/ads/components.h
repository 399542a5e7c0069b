/*
 * Declares the one call that registers the advert components by name.
 */
#pragma once

void RegisterAdsComponents();
