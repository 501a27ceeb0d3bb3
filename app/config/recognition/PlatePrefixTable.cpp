/*
 * Builds the table of plate prefixes from two fixed lists and turns its rows into display texts.
 * The constructor flattens the lists into string lists and hands them to loadProvinceTable, which
 * clears the table and lets addProvince build row after row. The text methods only read the
 * finished entries and answer out-of-range arguments with an empty string. Cities are reached in
 * two ways that must not be mixed: by their place in the packed list of a row, or by the letter
 * position that the camera stores.
 */
#include "config/recognition/PlatePrefixTable.h"

#include "devices/DeviceInputRules.h"

#include <cstring>

namespace {

// Abbreviation and name of every row, in row order.
const char *const kProvinces[PlatePrefixTable::kRowCount][2] = {
    {"京", "北京市"},           // 0
    {"津", "天津市"},           // 1
    {"沪", "上海市"},           // 2
    {"渝", "重庆市"},           // 3
    {"琼", "海南省"},           // 4
    {"皖", "安徽省"},           // 5
    {"粤", "广东省"},           // 6
    {"冀", "河北省"},           // 7
    {"豫", "河南省"},           // 8
    {"云", "云南省"},           // 9
    {"辽", "辽宁省"},           // 10
    {"黑", "黑龙江省"},         // 11
    {"湘", "湖南省"},           // 12
    {"鲁", "山东省"},           // 13
    {"新", "新疆维吾尔自治区"}, // 14
    {"苏", "江苏省"},           // 15
    {"浙", "浙江省"},           // 16
    {"赣", "江西省"},           // 17
    {"鄂", "湖北省"},           // 18
    {"桂", "广西壮族自治区"},   // 19
    {"甘", "甘肃省"},           // 20
    {"晋", "山西省"},           // 21
    {"蒙", "内蒙古自治区"},     // 22
    {"陕", "陕西省"},           // 23
    {"吉", "吉林省"},           // 24
    {"闽", "福建省"},           // 25
    {"贵", "贵州省"},           // 26
    {"青", "青海省"},           // 27
    {"藏", "西藏自治区"},       // 28
    {"川", "四川省"},           // 29
    {"宁", "宁夏回族自治区"},   // 30
    {"军", "总部"},             // 31
    {"空", "空军"},             // 32
    {"海", "海军"},             // 33
    {"沈", "沈阳军区"},         // 34
    {"南", "南京军区"},         // 35
    {"广", "广州军区"},         // 36
    {"成", "成都军区"},         // 37
    {"兰", "兰州军区"},         // 38
    {"济", "济南军区"},         // 39
    {"北", "北京军区"},         // 40
    {"使", "大使馆"},           // 41
};

// City names of the rows with cities of their own, one per letter position; empty where the
// letter is not issued.
const char *const kCities[PlatePrefixTable::kCityRowCount][PlatePrefixTable::kLetterCount] = {
    // 0: 京
    {"北京市", "出租车以及营运车辆", "北京市", "", "北京市", "北京市", "远郊区县"},
    // 1: 津
    {"天津市", "天津市", "天津市", "", "出租车"},
    // 2: 沪
    {"上海市", "上海市", "远郊区县, 不准进外环", "上海市", "", "", "", "", "", "", "", "", "", "", "", "",
     "崇明、长兴、横沙三岛, 不准上陆地"},
    // 3: 渝
    {"重庆市区（江南）", "重庆市区（江北）", "永川区", "万州区", "涪陵区", "黔江区"},
    // 4: 琼
    {"海口市", "三亚市", "琼北市"},
    // 5: 皖
    {"合肥市", "芜湖市", "蚌埠市", "淮南市", "马鞍山市", "淮北市", "铜陵市", "安庆市", "黄山市", "阜阳行署", "宿县行署",
     "滁县行署", "六安行署", "宜城行署", "巢湖行署", "池州行署"},
    // 6: 粤
    {"广州市", "深圳市", "珠海市", "汕头市", "佛山市", "韶关市", "湛江市", "肇庆市", "江门市", "茂名市",
     "惠州市", "梅州市", "汕尾市", "河源市", "阳江市", "清远市", "东莞市", "中山市", "潮州市", "揭阳市"},
    // 7: 冀
    {"石家庄市", "唐山市", "秦皇岛市", "邯郸市", "刑台市", "保定市", "张家口市", "承德市", "沧州市", "邯郸行署",
     "刑台行署", "保定行署", "张家口行署", "承德行署", "廊坊市", "沧州行署", "衡水行署"},
    // 8: 豫
    {"郑州市", "开封市", "洛阳市", "平顶山市", "安阳市", "鹤壁市", "新乡市", "焦作市", "濮阳市", "许昌市", "漯河市",
     "三门峡市", "商丘行署", "周口行署", "驻马店行署", "南阳行署", "信阳行署"},
    // 9: 云
    {"昆明市", "东川市", "昭通行署", "曲靖行署", "楚雄彝族", "玉溪行署", "红河哈尼族", "文山壮族苗", "思茅行署",
     "西双版纳", "大理白族", "保山行署", "德宏傣族", "丽江行署", "怒江傈族", "迪庆藏族", "临沧行署"},
    // 10: 辽
    {"沈阳市", "大连市", "鞍山市", "抚顺市", "本溪市", "丹东市", "锦州市", "营口市", "阜新市", "辽阳市", "盘锦市",
     "铁岭市", "朝阳市", "葫芦岛市"},
    // 11: 黑
    {"哈尔滨市", "齐齐哈尔市", "牡丹江市", "佳木斯市", "大庆市", "伊春市", "鸡西市", "鹤岗市", "双鸭山市", "七台河市",
     "松花江行署", "绥化行署", "黑河地区行 ", "大兴安岭行"},
    // 12: 湘
    {"长沙市", "株州市", "湘潭市", "衡阳市", "邵阳市", "岳阳市", "大庸市", "益阳行署", "常德市", "娄底行署", "郴州行署",
     "零陵行署", "杯化行署", "湘西自治州"},
    // 13: 鲁
    {"济南市", "青岛市", "淄博市", "东营市", "烟台市", "潍坊市", "济宁市", "泰安市", "日照市", "惠州行署", "德州行署",
     "聊城行署 ", "临沂行署", "荷泽行署", "莱芜市"},
    // 14: 新
    {"乌鲁木齐市", "昌吉回族", "石河子市", "奎屯市", "博尔塔拉", "伊犁哈萨", "塔城行署", "阿勒泰行署", "克拉玛依市",
     "吐鲁番行署", "哈密行署", "巴音郭愣", "阿克苏行署", "克孜勒苏柯", "喀什行署", "和田行署"},
    // 15: 苏
    {"南京市", "无锡市", "徐州市", "常州市", "苏州市", "南通市", "连云港市", "淮阴市", "盐城市", "扬州市", "镇江市"},
    // 16: 浙
    {"杭州市", "宁波市", "温州市", "绍兴市", "湖州市", "嘉兴市", "金华市", "衢州市", "台州行署", "丽水行署", "舟山市"},
    // 17: 赣
    {"南昌市", "赣州行署", "宜春行署", "吉安行署", "上饶行署", "抚州行署", "九江市", "景德镇市", "萍乡市", "新余市",
     "鹰潭市"},
    // 18: 鄂
    {"武汉市", "黄石市", "十堰市", "沙市市", "宜昌市", "襄樊市", "鄂州市", "荆门市 ", "黄岗行署", "孝感行署",
     "咸宁行署", "荆州行署", "郧阳行署", "宜昌行署", "鄂西自治州"},
    // 19: 桂
    {"南宁市", "柳州市", "桂林市", "梧州市", "北海市", "南宁行署", "柳州行署", "桂林行署", "梧州行署", "玉林行署",
     "河池行署", "百色行署", "钦州行署", "防城港区"},
    // 20: 甘
    {"兰州市", "嘉峪关市", "金昌市", "白银市", "天水市", "洒泉行署", "张掖行署", "武威行署", "定西行署", "陇南行署",
     "平凉行署", "庆阳行署", "临夏回族", "甘南藏族"},
    // 21: 晋
    {"太原市", "大同市", "阳泉市", "长治市", "晋城市", "朔州市", "雁北行署", "忻州行署", "吕梁行署", "晋中行署",
     "临汾行署", "运城行署"},
    // 22: 蒙
    {"呼和浩特市", "包头市", "乌海市", "赤峰市", "呼和浩特市", "兴安盟", "锡林郭勒盟", "乌兰察布盟", "伊克昭盟",
     "巴彦淖尔盟", "阿拉善盟"},
    // 23: 陕
    {"西安市", "铜川市", "宝鸡市", "威阳市", "渭南行署", "汉中行署", "安康行署", "延安行署", "商洛行署", "榆林行署"},
    // 24: 吉
    {"长春市", "吉林市", "四平市", "辽源市", "通化市", "浑江市", "白城行署", "延边朝鲜族"},
    // 25: 闽
    {"福州市", "莆田市", "泉州市", "厦门市", "漳州市", "龙岩行署", "三明市", "南平行署", "宁德行署"},
    // 26: 贵
    {"贵阳市", "六盘水市", "遵义行署", "铜仁行署", "黔西南州", "毕节行署", "安顺行署", "黔东南州", "黔南州"},
    // 27: 青
    {"西宁市", "海东行署", "海北州", "黄南行署", "海南州", "果洛州", "玉树州", "海西州"},
    // 28: 藏
    {"拉萨市", "昌都", "山南", "日喀则", "那曲", "阿里", "林芝"},
    // 29: 川
    {"成都市",   "自贡市",   "攀枝花市", "泸州市",   "德阳市",   "绵阳市",   "广元市",
     "遂宁市",   "内江市",   "乐山市",   "万县行署", "涪陵行署", "黔江行署", "宜宾行署",
     "南充行署", "达县行署", "雅安行署", "阿坝藏族", "甘孜藏族", "凉山彝族"},
    // 30: 宁
    {"银川市", "石嘴山市", "银南行署", "固原行署"},
};

// Flattens the city table to 31 × 24 = 744 strings, so the city of row r at position p sits at r ×
// 24 + p. Rows with fewer names are filled up with null pointers by the language; these become
// empty strings and are not skipped, because a skipped one would shift every city after it.
QStringList cityNameList()
{
    QStringList list;
    list.reserve(PlatePrefixTable::kCityRowCount * PlatePrefixTable::kLetterCount);
    for (const auto &row : kCities)
        for (const char *name : row)
            list.append(QString::fromUtf8(name ? name : ""));
    return list;
}

// Column 0 holds the abbreviations and column 1 the names; the index in the result is the row
// number.
QStringList provinceColumn(int column)
{
    QStringList list;
    for (const auto &row : kProvinces)
        list.append(QString::fromUtf8(row[column]));
    return list;
}

void setCity(PlateCityEntry &city, int letterPosition, const QString &name)
{
    city.letterPosition = letterPosition;
    city.letter = PlatePrefixTable::kLetters[letterPosition];
    DeviceInputRules::copyToField(city.name, name);
}

} // namespace

PlatePrefixTable::PlatePrefixTable()
{
    loadProvinceTable(cityNameList(), provinceColumn(0), provinceColumn(1));
}

void PlatePrefixTable::loadProvinceTable(const QStringList &cityNames, const QStringList &abbreviations,
                                         const QStringList &names)
{
    // Zeroing the whole array also sets the city counts and all unused city slots to zero.
    std::memset(m_entries, 0, sizeof(m_entries));
    for (int index = 0; index < kRowCount; ++index)
        addProvince(cityNames, abbreviations, names, index);
}

void PlatePrefixTable::addProvince(const QStringList &cityNames, const QStringList &abbreviations,
                                   const QStringList &names, int index)
{
    // Checked here as well as by the loop above, because this method is public and can be called
    // with any index.
    if (index < 0 || index >= kRowCount)
        return;
    PlateProvinceEntry &entry = m_entries[index];
    // Clearing the row again matters when it is rebuilt on its own: cityCount has to start at 0,
    // since it serves as the write index below, and old cities must not remain behind the new
    // ones.
    std::memset(&entry, 0, sizeof(entry));
    entry.row = index;
    // value() gives an empty string past the end of a list, so short lists leave empty fields
    // instead of failing.
    DeviceInputRules::copyToField(entry.abbreviation, abbreviations.value(index));
    DeviceInputRules::copyToField(entry.name, names.value(index));

    // Rows from 31 on have no block in cityNames; row 31 would start at 744, just past the
    // built-in list. They get a single city that carries the row's own name and the letter A.
    if (!isOffered(index)) {
        setCity(entry.cities[0], 0, names.value(index));
        entry.cityCount = 1;
        return;
    }
    // The cities are packed without gaps and keep their letters.
    for (int position = 0; position < kLetterCount; ++position) {
        // Row 3 at position 2 reads item 74, the third city of that row.
        const QString name = cityNames.value(index * kLetterCount + position);
        // The count can't pass 24, one per position, so the write stays inside the array. In row 1
        // position 3 is empty, so position 4 lands in cities[3] but keeps the letter E, and the
        // count ends at 4.
        if (!name.isEmpty())
            setCity(entry.cities[entry.cityCount++], position, name);
    }
}

const PlateProvinceEntry *PlatePrefixTable::entry(int row) const
{
    // The pointer leads into this table: it is valid only while the table lives, and its contents
    // change when the row is loaded again.
    return row >= 0 && row < kRowCount ? &m_entries[row] : nullptr;
}

QString PlatePrefixTable::provinceText(int row) const
{
    const PlateProvinceEntry *e = entry(row);
    if (!e)
        return {};
    // Both texts go into one arg() call, which replaces the markers in a single pass, so a percent
    // sign in the first text can't be taken for a marker. Row 6 gives 广东省_粤.
    return QStringLiteral("%1_%2").arg(DeviceInputRules::fieldText(e->name),
                                       DeviceInputRules::fieldText(e->abbreviation));
}

QString PlatePrefixTable::cityText(int row, int cityIndex) const
{
    const PlateProvinceEntry *e = entry(row);
    // cityIndex counts the packed cities, so the limit is the row's own count and not 24. Row 1
    // has four cities, and its index 3 gives 出租车_E.
    if (!e || cityIndex < 0 || cityIndex >= e->cityCount)
        return {};
    const PlateCityEntry &city = e->cities[cityIndex];
    return QStringLiteral("%1_%2").arg(DeviceInputRules::fieldText(city.name), QString(QLatin1Char(city.letter)));
}

QString PlatePrefixTable::prefixText(int row, int letterPosition) const
{
    const PlateProvinceEntry *e = entry(row);
    // Takes a letter position, not a list index, and doesn't ask whether the letter has a city:
    // row 1 with position 3 gives 津D, although that row lists no city for D.
    if (!e || letterPosition < 0 || letterPosition >= kLetterCount)
        return {};
    return QStringLiteral("%1%2").arg(DeviceInputRules::fieldText(e->abbreviation),
                                      QString(QLatin1Char(kLetters[letterPosition])));
}
