// Parcelable: our stand-in for what an intent's extra may hold.
package android.os;

public interface Parcelable {}
