/*
 * Declares the one function that registers the hub's components.
 */
#pragma once

void RegisterHubComponents();
