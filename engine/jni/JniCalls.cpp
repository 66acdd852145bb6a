// Members are found through java.lang.reflect rather than by JNI signature, so the game names a
// method and passes its arguments, and an interface parameter (putExtra's Parcelable) or a
// supertype (makeText's CharSequence) takes an object of any class that fits, as in Java.
#include "engine/jni/JniCalls.h"

#include <string>
#include <vector>

#include "engine/jni/JniObject.h"
#include "engine/jni/JniRefs.h"
#include "engine/jni/JniStrings.h"
#include "engine/log/Log.h"

namespace engine::jni {

namespace {

// A mask for one bit of getModifiers: public static final is 0x0019, and 0x0019 & 0x0008 leaves 8,
// while plain public, 0x0001, leaves 0.
constexpr jint kStaticModifier = 0x0008;   // java.lang.reflect.Modifier.STATIC

// The reflection classes and methods every lookup uses, found once per process.
struct Reflection {
    // Each class is found as a local reference, copied into a global one and then let go, because
    // this object is a static that outlives the calling JNI frame and may be read from other
    // threads. Method ids are plain values and need no such owner.
    explicit Reflection(JNIEnv* env)
        : classClass(env, LocalRef(env, env->FindClass("java/lang/Class")).Get()),
          stringClass(env, LocalRef(env, env->FindClass("java/lang/String")).Get()),
          intType(env, Primitive(env, "java/lang/Integer").Get()),
          boolType(env, Primitive(env, "java/lang/Boolean").Get()),
          voidType(env, Primitive(env, "java/lang/Void").Get()) {
        const LocalRef<jclass> method(env, env->FindClass("java/lang/reflect/Method"));
        const LocalRef<jclass> constructor(env, env->FindClass("java/lang/reflect/Constructor"));
        const LocalRef<jclass> field(env, env->FindClass("java/lang/reflect/Field"));
        const auto cls = static_cast<jclass>(classClass.Get());
        getMethods = env->GetMethodID(cls, "getMethods", "()[Ljava/lang/reflect/Method;");
        getConstructors = env->GetMethodID(cls, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
        getField = env->GetMethodID(cls, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        getName = env->GetMethodID(cls, "getName", "()Ljava/lang/String;");
        isPrimitive = env->GetMethodID(cls, "isPrimitive", "()Z");
        methodName = env->GetMethodID(method.Get(), "getName", "()Ljava/lang/String;");
        methodParameters = env->GetMethodID(method.Get(), "getParameterTypes", "()[Ljava/lang/Class;");
        methodReturns = env->GetMethodID(method.Get(), "getReturnType", "()Ljava/lang/Class;");
        methodModifiers = env->GetMethodID(method.Get(), "getModifiers", "()I");
        constructorParameters = env->GetMethodID(constructor.Get(), "getParameterTypes", "()[Ljava/lang/Class;");
        fieldType = env->GetMethodID(field.Get(), "getType", "()Ljava/lang/Class;");
        fieldModifiers = env->GetMethodID(field.Get(), "getModifiers", "()I");
        // CallMethod, Construct and GetStaticField test this first and give up when it is false,
        // so they never pass an id from a failed lookup to a call.
        ok = !TakeException(env, "the bridge's start-up");
    }

    // FindClass cannot name a primitive type, so int.class is read from its box's static field,
    // Integer.TYPE. A missing box or field gives an empty reference and leaves its exception for
    // the constructor's final check.
    static LocalRef<jobject> Primitive(JNIEnv* env, const char* boxName) {
        const LocalRef<jclass> box(env, env->FindClass(boxName));
        if (!box) return {};
        const jfieldID type = env->GetStaticFieldID(box.Get(), "TYPE", "Ljava/lang/Class;");
        if (!type) return {};
        return {env, env->GetStaticObjectField(box.Get(), type)};
    }

    GlobalRef classClass, stringClass, intType, boolType, voidType;
    jmethodID getMethods{}, getConstructors{}, getField{}, getName{}, isPrimitive{};
    jmethodID methodName{}, methodParameters{}, methodReturns{}, methodModifiers{};
    jmethodID constructorParameters{}, fieldType{}, fieldModifiers{};
    bool ok = false;
};

// The static is built by whichever thread calls first, and C++ makes other threads wait until it
// is complete.
const Reflection& Reflect(JNIEnv* env) {
    static const Reflection reflection(env);
    return reflection;
}

// Two references to one Java object can have different handle values, so comparing them with ==
// could miss a match.
bool Same(JNIEnv* env, jobject a, const GlobalRef& b) { return env->IsSameObject(a, b.Get()); }

// Java counts void as primitive too, so CallMethod has to test for void before it asks this. An
// exception is logged and answered with false.
bool IsPrimitive(JNIEnv* env, const Reflection& r, jclass type) {
    const bool primitive = env->CallBooleanMethod(type, r.isPrimitive) == JNI_TRUE;
    return !TakeException(env, "Class.isPrimitive") && primitive;
}

// The result is borrowed from the JniObject's global reference, so it is valid only while the
// argument list keeps that object alive. A JavaObject of another class gives nullptr.
jobject ObjectOf(const JavaValue& value) {
    const auto* object = dynamic_cast<const JniObject*>(value.AsObject().get());
    return object ? object->Get() : nullptr;
}

// How well the parameter types take the arguments: -1 not at all, else the number of exact types.
int Fit(JNIEnv* env, const Reflection& r, jobjectArray parameters, const JavaArgs& args) {
    // Varargs get no special handling: String.format(String, Object...) counts as two parameters
    // here, the second being an array.
    if (env->GetArrayLength(parameters) != static_cast<jsize>(args.size())) return -1;
    int exact = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const LocalRef<jclass> type(env, static_cast<jclass>(env->GetObjectArrayElement(parameters, static_cast<jsize>(i))));
        const JavaValue& arg = args[i];
        if (arg.IsBool() || arg.IsInt()) {
            // There is no widening or boxing: an int fits int but not long, float or Integer, so
            // the jvalue field that Marshal fills matches the parameter.
            if (!Same(env, type.Get(), arg.IsBool() ? r.boolType : r.intType)) return -1;
            ++exact;
        } else if (arg.IsString()) {
            const auto stringClass = static_cast<jclass>(r.stringClass.Get());
            if (env->IsSameObject(type.Get(), stringClass)) ++exact;
            else if (!env->IsAssignableFrom(stringClass, type.Get())) return -1;
        } else if (arg.IsObject()) {
            const jobject object = ObjectOf(arg);
            if (!object) return -1;
            const LocalRef<jclass> actual(env, env->GetObjectClass(object));
            if (env->IsSameObject(type.Get(), actual.Get())) ++exact;
            else if (!env->IsAssignableFrom(actual.Get(), type.Get())) return -1;
        } else if (IsPrimitive(env, r, type.Get())) {
            return -1;   // null fits any reference type
        }
    }
    // With an Activity, "hi" and 0, makeText(Context, CharSequence, int) scores 1, for the int
    // alone, and makeText(Context, int, int) gives -1 because a text cannot go into an int.
    return exact;
}

// The arguments as JNI values; the texts' references live as long as this does.
struct Arguments {
    std::vector<jvalue> values;
    // The jvalue entries hold only bare handles to these strings, so an Arguments must outlive the
    // call it was filled for.
    std::vector<LocalRef<jstring>> texts;
};

// Call this only after Fit has accepted the same arguments, since nothing is checked against
// parameter types here. When it returns false a Java exception may still be pending, and the
// caller takes it.
bool Marshal(JNIEnv* env, const JavaArgs& args, Arguments& out) {
    out.values.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        jvalue& v = out.values[i];
        const JavaValue& arg = args[i];
        if (arg.IsBool()) v.z = arg.AsBool() ? JNI_TRUE : JNI_FALSE;
        else if (arg.IsInt()) v.i = arg.AsInt();
        else if (arg.IsObject()) v.l = ObjectOf(arg);
        else if (arg.IsString()) {
            out.texts.push_back(ToJavaString(env, arg.AsString()));
            if (!out.texts.back()) return false;
            v.l = out.texts.back().Get();
        } else {
            v.l = nullptr;
        }
    }
    return true;
}

std::string Where(JNIEnv* env, jclass type, std::string_view member) {
    return ClassName(env, type) + "." + std::string(member);
}

// The best-fitting member among those reflection lists; empty when none fits.
template <typename Accept>
LocalRef<jobject> BestOf(JNIEnv* env, jobjectArray members, jmethodID parametersOf, const JavaArgs& args,
                         Accept accept) {
    const Reflection& r = Reflect(env);
    LocalRef<jobject> best;
    int bestFit = -1;
    const jsize count = env->GetArrayLength(members);
    for (jsize i = 0; i < count; ++i) {
        LocalRef<jobject> member(env, env->GetObjectArrayElement(members, i));
        if (!accept(member.Get())) continue;
        const LocalRef<jobjectArray> parameters(
            env, static_cast<jobjectArray>(env->CallObjectMethod(member.Get(), parametersOf)));
        if (TakeException(env, "a member's parameter types")) continue;
        const int fit = Fit(env, r, parameters.Get(), args);
        // Starting from -1, a fit of 0 is enough to be chosen and -1 never is. Only a strictly
        // better fit replaces the best, so among fits of 0, 2 and 2 the first 2 wins.
        if (fit > bestFit) {
            bestFit = fit;
            best = std::move(member);
        }
    }
    return best;
}

} // namespace

bool TakeException(JNIEnv* env, std::string_view where) {
    if (!env->ExceptionCheck()) return false;
    // The exception is fetched before it is cleared, because clearing drops it, and cleared before
    // the lookups below, because JNI allows few calls while one is pending.
    const LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string what = "(no description)";
    // Throwable is looked up here and not through Reflect, since Reflection's constructor calls
    // this function and entering a static's initialiser again from inside itself is undefined.
    const LocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
    if (throwable) {
        const jmethodID toString = env->GetMethodID(throwable.Get(), "toString", "()Ljava/lang/String;");
        const LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.Get(), toString)));
        if (env->ExceptionCheck()) env->ExceptionClear();   // a broken toString says nothing more
        else what = FromJavaString(env, text.Get());
    } else {
        env->ExceptionClear();
    }
    Log::Error("Java exception in " + std::string(where) + ": " + what);
    return true;
}

std::string ClassName(JNIEnv* env, jclass type) {
    const Reflection& r = Reflect(env);
    const LocalRef<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(type, r.getName)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "?";
    }
    return FromJavaString(env, name.Get());
}

JavaValue ToValue(JNIEnv* env, jobject object) {
    if (!object) return {};
    if (env->IsInstanceOf(object, static_cast<jclass>(Reflect(env).stringClass.Get())))
        return FromJavaString(env, static_cast<jstring>(object));
    // The new JniObject takes its own global reference, so the caller may let its local one go
    // straight after this.
    return std::shared_ptr<JavaObject>(std::make_shared<JniObject>(env, object));
}

// Resolves the name to one jmethodID by reflection, converts the arguments, then picks the JNI
// call that suits the return type. A void method and a null result both give an empty JavaValue,
// which is different from the nullopt of a failed call.
std::optional<JavaValue> CallMethod(JNIEnv* env, jclass type, jobject target, std::string_view method,
                                    const JavaArgs& args) {
    const Reflection& r = Reflect(env);
    if (!r.ok) return std::nullopt;
    const std::string where = Where(env, type, method);
    const LocalRef<jobjectArray> methods(env, static_cast<jobjectArray>(env->CallObjectMethod(type, r.getMethods)));
    if (TakeException(env, where)) return std::nullopt;

    const bool wantStatic = target == nullptr;
    // With no target, Integer's static toString(int) can be chosen but its instance toString()
    // cannot, which keeps the id in step with the static or instance call made below.
    const LocalRef<jobject> chosen = BestOf(env, methods.Get(), r.methodParameters, args, [&](jobject m) {
        const LocalRef<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(m, r.methodName)));
        if (TakeException(env, where) || FromJavaString(env, name.Get()) != method) return false;
        const bool isStatic = (env->CallIntMethod(m, r.methodModifiers) & kStaticModifier) != 0;
        return !TakeException(env, where) && isStatic == wantStatic;
    });
    if (!chosen) {
        Log::Error("Java call " + where + ": no public " + (wantStatic ? "static " : "") +
                   "method of that name takes these arguments");
        return std::nullopt;
    }

    const jmethodID id = env->FromReflectedMethod(chosen.Get());
    const LocalRef<jclass> returns(env, static_cast<jclass>(env->CallObjectMethod(chosen.Get(), r.methodReturns)));
    Arguments marshalled;
    // Marshal makes JNI calls, so it runs only once the exception check has passed; the inner
    // check then logs whatever Marshal or a missing id left pending.
    if (TakeException(env, where) || !id || !Marshal(env, args, marshalled)) {
        (void)TakeException(env, where);
        return std::nullopt;
    }
    const jvalue* values = marshalled.values.data();

    JavaValue result;
    if (Same(env, returns.Get(), r.voidType)) {
        wantStatic ? env->CallStaticVoidMethodA(type, id, values) : env->CallVoidMethodA(target, id, values);
    } else if (Same(env, returns.Get(), r.boolType)) {
        result = (wantStatic ? env->CallStaticBooleanMethodA(type, id, values)
                             : env->CallBooleanMethodA(target, id, values)) == JNI_TRUE;
    } else if (Same(env, returns.Get(), r.intType)) {
        result = static_cast<int>(wantStatic ? env->CallStaticIntMethodA(type, id, values)
                                             : env->CallIntMethodA(target, id, values));
    } else if (IsPrimitive(env, r, returns.Get())) {
        // The method has not been called at this point, so one with a long result, such as
        // System.currentTimeMillis(), is refused without being run.
        Log::Error("Java call " + where + ": its result type is not one the game reads");
        return std::nullopt;
    } else {
        const LocalRef<jobject> object(env, wantStatic ? env->CallStaticObjectMethodA(type, id, values)
                                                       : env->CallObjectMethodA(target, id, values));
        // Checked before ToValue, which makes JNI calls of its own and would turn the null of a
        // failed call into an empty result.
        if (TakeException(env, where)) return std::nullopt;
        result = ToValue(env, object.Get());
    }
    if (TakeException(env, where)) return std::nullopt;
    return result;
}

// Follows the same steps as CallMethod, but constructors have no name or static flag to test, so
// only the parameters decide.
std::shared_ptr<JavaObject> Construct(JNIEnv* env, jclass type, const JavaArgs& args) {
    const Reflection& r = Reflect(env);
    if (!r.ok) return nullptr;
    const std::string where = Where(env, type, "<init>");
    const LocalRef<jobjectArray> constructors(
        env, static_cast<jobjectArray>(env->CallObjectMethod(type, r.getConstructors)));
    if (TakeException(env, where)) return nullptr;
    const LocalRef<jobject> chosen =
        BestOf(env, constructors.Get(), r.constructorParameters, args, [](jobject) { return true; });
    if (!chosen) {
        Log::Error("Java construction " + where + ": no public constructor takes these arguments");
        return nullptr;
    }
    const jmethodID id = env->FromReflectedMethod(chosen.Get());
    Arguments marshalled;
    if (!id || !Marshal(env, args, marshalled)) {
        (void)TakeException(env, where);
        return nullptr;
    }
    const LocalRef<jobject> made(env, env->NewObjectA(type, id, marshalled.values.data()));
    if (TakeException(env, where) || !made) return nullptr;
    return std::make_shared<JniObject>(env, made.Get());
}

// getField also finds public fields that a class inherits. For SDK_INT of android.os.Build$VERSION
// the modifiers contain 0x0008 and the type is int, so the int branch reads it and the result is
// an int value.
std::optional<JavaValue> GetStaticField(JNIEnv* env, jclass type, std::string_view field) {
    const Reflection& r = Reflect(env);
    if (!r.ok) return std::nullopt;
    const std::string where = Where(env, type, field);
    const LocalRef<jstring> name = ToJavaString(env, field);
    if (TakeException(env, where)) return std::nullopt;
    const LocalRef<jobject> reflected(env, env->CallObjectMethod(type, r.getField, name.Get()));
    if (TakeException(env, where)) return std::nullopt;   // NoSuchFieldException: logged
    const bool isStatic = (env->CallIntMethod(reflected.Get(), r.fieldModifiers) & kStaticModifier) != 0;
    if (TakeException(env, where)) return std::nullopt;
    const LocalRef<jclass> fieldType(env, static_cast<jclass>(env->CallObjectMethod(reflected.Get(), r.fieldType)));
    if (TakeException(env, where)) return std::nullopt;
    // The GetStatic...Field calls may only be given the id of a static field, so an instance field
    // is refused before its id is fetched.
    if (!isStatic) {
        Log::Error("Java field " + where + " is not static");
        return std::nullopt;
    }
    const jfieldID id = env->FromReflectedField(reflected.Get());
    JavaValue result;
    if (Same(env, fieldType.Get(), r.boolType)) {
        result = env->GetStaticBooleanField(type, id) == JNI_TRUE;
    } else if (Same(env, fieldType.Get(), r.intType)) {
        result = static_cast<int>(env->GetStaticIntField(type, id));
    } else if (IsPrimitive(env, r, fieldType.Get())) {
        Log::Error("Java field " + where + ": its type is not one the game reads");
        return std::nullopt;
    } else {
        const LocalRef<jobject> value(env, env->GetStaticObjectField(type, id));
        result = ToValue(env, value.Get());
    }
    if (TakeException(env, where)) return std::nullopt;
    return result;
}

} // namespace engine::jni
