/*
 * Declares the call that registers the components which mini-games share.
 */
#pragma once

void RegisterMiniGameComponents();
