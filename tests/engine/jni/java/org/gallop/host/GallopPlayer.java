// GallopPlayer: the engine's player class as the Android host has it — where the game finds its activity.
package org.gallop.host;

import android.app.Activity;

public class GallopPlayer {
    public static Activity currentActivity;
}
