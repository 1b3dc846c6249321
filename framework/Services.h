#pragma once

class PropertyStore;
struct Models;
class ScreenNavigator;
class Scheduler;
class RandomSource;
class SoundPlayer;
class BrowserOpener;
class RatingPrompt;
class ScreenMetrics;

// Everything a screen may reach, handed to every screen it builds by the navigator.
struct Services
{
    PropertyStore &store;
    ScreenNavigator &navigator;
    Scheduler &scheduler;
    RandomSource &random;
    SoundPlayer &sounds;
    BrowserOpener &browser;
    RatingPrompt &rating;
    ScreenMetrics &metrics;
    // What screens read and set of the store: the typed models over it.
    Models &models;
};
