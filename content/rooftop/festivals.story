# The festivals as the inn keeps them, told on the rooftop of an evening.
rooftop festival

# The first day of summer: eggs in little nets, and weighing everybody.
festival 0 question 6 reply 8 end 10 award 3 5
A: Hang the egg nets | 掛蛋網
B: Weigh everybody | 秤大家
narrator hide: Summer began today, and Tao had boiled a basket of eggs before sunrise. | 今天立夏。天還沒亮，阿桃就煮好了一籃蛋。
Tao left: Summer eggs! One each, in a little net, so nobody catches the summer sulks. | 立夏蛋！一人一顆裝小網裡，整個夏天不犯懶。
Wen right: There is also the custom of weighing everyone, to see who grew over the winter. | 還有秤人的習俗，看看誰一冬長了肉。
Dun left: I will not fit on the scales. | 秤放不下我。
Cat right: I shall be weighed last, and the number shall not leave this roof. | 本掌櫃最後秤。數字不得傳出屋頂。
Tao left: Eggs first or scales first? Both end in lunch. | 先掛蛋還是先秤人？反正最後都是吃飯。
narrator dim: Little nets of eggs swung from every eave, and the street children came to count them. | 屋簷下掛滿了蛋網，街上的孩子跑來一顆顆數。
Tao left: Count all you like. Eat one and it's counted twice! | 儘管數。吃一顆，算兩顆！
narrator dim: They hung the rice scale from the ridge beam. Dun sat on it, and the beam sat down too. | 米秤吊在屋脊上。大墩一坐上去，屋脊也跟著坐下了。
Wen right: Dun weighs exactly one roof. I shall write that down. | 大墩重一座屋頂整。在下記下了。
Cat right: Then I weigh nothing at all. Write that down too. | 那本掌櫃就是一兩不重。也記下。

# The dragon boat races on the river, and rice dumplings in leaves.
festival 1 question 6 reply 8 end 10 award 3 5
A: Cheer for the boats | 替龍舟加油
B: Wrap rice dumplings | 包粽子
narrator hide: Drums came up from the river all afternoon. The dragon boats were practising. | 整個下午，河邊鼓聲不斷。龍舟正在練划。
Tao left: From up here you can see the whole course! Who's winning? | 從屋頂能看到整條水道！誰領先？
Wen right: The red boat, by a nose. Technically by a dragon's nose. | 紅船，領先一個頭。嚴格說，是一個龍頭。
Dun left: Green boat rows better. Red boat shouts better. | 綠船划得好。紅船喊得好。
Cat right: And I have counted four hundred rice dumplings in our kitchen. For whom? | 本掌櫃在廚房數到四百顆粽子。給誰吃的？
Tao left: The rowers, of course! But the leaves still need tying. Cheer, or wrap? | 當然是划手！可是粽葉還沒綁完。加油還是包粽？
narrator dim: Tao beat the pot lid with a ladle, and the green boat pulled ahead on the noise alone. | 阿桃拿勺子敲鍋蓋，綠船光靠這陣吵就衝到了前頭。
Dun left: Told you. Better rowers. | 早說了。划得好。
narrator dim: They wrapped on the ridge, and the finished dumplings rolled down to the eaves in a row. | 他們在屋脊上包粽，包好的一顆顆滾到屋簷排好。
Wen right: Ninety-nine knots, all different. I can tell exactly who tied each one. | 九十九個結，個個不同。在下認得出是誰綁的。
Tao left: The ones that are mostly knot are Dun's. The ones that are mostly rice are mine! | 結比米多的是大墩的。米比結多的是我的！

# The first day of autumn, when the heat has not yet heard.
festival 2 question 7 reply 9 end 10 award 3 5
A: Bite into autumn | 咬秋
B: Fan the kitchen | 替廚房搧風
narrator hide: Autumn began today, but the evening was as hot as a steamer lid. | 今天立秋，可傍晚熱得像蒸籠蓋。
Wen left: By the calendar it is autumn. By my collar it is not. | 照曆書是秋天。照我的領口不是。
Tao right: That's why we bite autumn! A slice of watermelon on the first day keeps the heat off. | 所以要咬秋！立秋啃一口西瓜，暑氣就不上身。
Dun left: I brought a whole one. | 我抱了一整顆。
Cat right: The melon is larger than the cat. Note that the cat was consulted. | 瓜比貓大。請記下，貓有被問過意見。
Wen left: Downstairs, the kitchen is a furnace. Somebody ought to fan the cooks. | 樓下廚房熱得像爐膛。總得有人去替廚子搧風。
Tao right: Bite autumn, or fan the kitchen? | 咬秋，還是去搧風？
narrator dim: Dun cut the melon into four moons, and the first bite was cold enough to make Wen sing. | 大墩把瓜切成四彎月亮。第一口涼得文硯都唱起來了。
Tao right: Autumn's in! I can feel it in my teeth. | 秋天咬到了！牙齒都感覺得到。
narrator dim: They fanned the kitchen in turns. The cat supervised from the coolest tile. | 大家輪流替廚房搧風。貓掌櫃挑了最涼的那片瓦監工。
Cat right: Faster. I can still feel summer on my whiskers. | 再快點。本掌櫃的鬍子還感覺得到夏天。

# The seventh night of the seventh month, when the weaver and the herdsman meet.
festival 3 question 6 reply 8 end 9 award 5 3
A: Watch for magpies | 看喜鵲
B: Thread a needle | 穿針乞巧
narrator hide: On this night the weaver crosses the sky to meet her herdsman, on a bridge of magpies. | 這一夜，織女踏著鵲橋，過天河去見牛郎。
Tao left: A whole bridge made of birds! I'd be too scared to step on them. | 整座橋都是鳥！換作我，可不敢踩。
Wen right: Maidens thread needles by moonlight tonight, to ask for clever hands. | 今晚姑娘們對月穿針，求一雙巧手。
Dun left: My hands are clever. They just don't fit needles. | 我的手很巧。只是穿不進針。
Cat right: A year apart, a night together. They should have kept a cat. Cats never leave. | 分開一年，相聚一夜。該養隻貓。貓從不離家。
Tao left: Magpies or needles? | 看喜鵲，還是穿針？
narrator dim: Not one magpie came to the inn. They were all up in the sky, working. | 一隻喜鵲也沒來客棧。牠們全在天上上工。
Wen right: The busiest night of a magpie's year. I respect that. | 喜鵲一年最忙的一夜。在下十分敬佩。
narrator dim: Dun threaded the needle on the first try, and was so surprised he dropped it off the roof. | 大墩一次就穿過針，驚得把針掉下了屋頂。
Tao left: Clever hands! Now use them to find that needle. | 好巧的手！現在用它去把針找回來。

# The middle of the seventh month: lanterns on the water for those far away.
festival 4 question 5 reply 7 end 9 award 3 5
A: Fold paper lanterns | 摺紙燈
B: Cook for the guests | 為來客煮飯
narrator hide: In the middle of the seventh month, the town floats lanterns for everybody far away. | 七月半，鎮上放河燈，給遠方的每一個人。
Tao left: Granny floated one every year. For her old friends, she said, wherever they'd got to. | 婆婆年年放一盞，說給老朋友，不管他們在哪兒。
Wen right: My father floated his with a letter inside. Always about the rent. | 家父放燈時總夾一封信。寫的都是房租。
Dun left: I float mine for the caravan. They liked lights. | 我放給商隊的弟兄。他們喜歡燈。
Cat right: Some guests tonight eat and do not pay. By tradition, one does not ask. | 今晚有些客人吃了不給錢。按老規矩，不問。
narrator dim: They folded lanterns until their fingers were paper, and set them on the river one by one. | 他們摺燈摺到指頭都成了紙，一盞盞放上河面。
Tao left: That one's for Granny's friends. That crooked one's Dun's. It floats best. | 這盞給婆婆的朋友。歪的那盞是大墩的，漂得最穩。
narrator dim: Tao set out bowls on the back step, hot and full, for whoever might come by. | 阿桃在後門台階擺了幾碗熱飯，給路過的誰。
Wen right: The bowls are empty. I did not see anyone come. | 碗空了。在下沒看到有人來。
Cat right: Of course you did not. Nobody saw me either. | 當然沒看到。也沒人看到本掌櫃。

# White dew on the grass, and the first cool evening.
festival 5 question 6 reply 9 end 10 award 5 3
A: Collect the dew | 收露水
B: Pick longan | 摘龍眼
narrator hide: The white dew came down tonight, and the roof tiles were wet and cool for the first time. | 今夜白露降，瓦片頭一回又濕又涼。
Wen left: White Dew. The herbalists collect it from the leaves for their tea. | 白露。藥舖的人會從葉子上收露水泡茶。
Tao right: Dew tea! How much dew makes a pot? | 露水茶！多少露水能泡一壺？
Wen left: A morning's worth, from a whole garden. | 一整座園子，一早上的量。
Dun right: Also, the longan tree next door is full. The neighbour said help yourselves. | 還有，隔壁龍眼樹結滿了。鄰居說儘管摘。
Cat left: The neighbour said that to me. I am merely passing it on. | 鄰居是跟本掌櫃說的。本掌櫃只是轉達。
narrator dim: Tao held out a teacup under every leaf on the roof garden, one drop at a time. | 阿桃拿茶杯在每片葉子下接露水，一次一滴。
Tao right: That's eleven drops. Wen, is eleven drops a pot? | 十一滴了。文硯，十一滴算一壺嗎？
Wen left: It is a very small, very proud pot. | 算是一壺很小、很驕傲的茶。
narrator dim: Dun held the branch over the roof, and the longan fell straight into the baskets. | 大墩把樹枝拉到屋頂上，龍眼直接掉進了籃子。
Tao right: Dun, you're the best ladder this inn ever had. | 大墩，你是本店最好的梯子。

# The full moon of autumn, round as a mooncake.
festival 6 question 6 reply 9 end 10 award 5 3
A: Bake mooncakes | 烤月餅
B: Guess lantern riddles | 猜燈謎
narrator hide: The roundest moon of the year rose over the town, and the whole inn climbed up to meet it. | 一年最圓的月亮升上小鎮，全店都上屋頂迎它。
Tao left: It looks exactly like a mooncake. I'm hungry just looking at it. | 活像一塊月餅。光看就餓了。
Wen right: The street has hung riddles on every lantern. The prizes are pears. | 街上每盞燈都掛了謎語。獎品是梨。
Dun left: I know one. What has a wok and no kitchen? | 我會一個。有鍋沒廚房的是什麼？
Cat right: Tao, on any journey. Everyone knows that one. | 出門在外的阿桃。人人都知道。
Tao left: Mooncakes for everyone, or riddles for pears? | 給大家烤月餅，還是猜謎贏梨？
narrator dim: Tao baked mooncakes with a little moon pressed on top, and one with a cat on it. | 阿桃烤了印著小月亮的月餅，還有一塊印著貓。
Cat right: That one is mine. The likeness is fair. The whiskers are too few. | 那塊是本掌櫃的。像是像，鬍子少畫了。
Tao left: Then you get the extra crumbs for whiskers. | 那碎屑就歸你，當鬍子。
narrator dim: Wen solved every riddle on the street, and came back with so many pears he could not climb. | 文硯猜中了整條街的謎，抱著一堆梨爬不上梯子。
Dun left: I'll carry you. The pears too. | 我扛你上來。梨也一起。

# Cold dew, and the wild geese going south.
festival 7 question 6 reply 8 end 10 award 3 5
A: Warm the wine | 溫酒
B: Count the geese | 數雁
narrator hide: Cold Dew. The evening had teeth now, and the geese were going south in long lines. | 寒露。傍晚開始有點咬人，雁群排成長行往南飛。
Dun left: Geese. | 鵝。
Wen right: Wild geese, Dun. They are high up and going away. | 是大雁，大墩。牠們飛得很高，而且正在離開。
Dun left: Good. Let them go far. | 好。飛遠一點。
Tao right: It's cold enough to warm the wine. Or we could count them, for luck! | 冷得可以溫酒了。或者數數雁，討個吉利！
Cat left: A cold roof is bad for a cat's dignity. Decide quickly. | 屋頂一冷，貓的體面就受損。快點決定。
narrator dim: Tao warmed a jug of rice wine on the little brazier, and everyone held a cup in both hands. | 阿桃在小火爐上溫了一壺米酒，大家都雙手捧著杯子。
Tao right: Warm hands, warm hearts, warm nose. That's autumn done properly. | 手暖、心暖、鼻子暖。這才叫過秋天。
narrator dim: They counted the geese as they passed. Wen counted in threes, and Dun with his eyes shut. | 他們數起飛過的雁。文硯三隻三隻數，大墩閉著眼數。
Wen right: Two hundred and twelve. A most auspicious number. | 兩百一十二隻。大吉之數。
Dun left: I counted none. Very lucky. | 我一隻也沒數。大吉。

# The ninth of the ninth: climbing high, and chrysanthemums.
festival 8 question 6 reply 9 end 10 award 5 3
A: Climb the bell tower | 登鐘樓
B: Brew chrysanthemums | 泡菊花茶
narrator hide: On the ninth of the ninth month, everyone climbs up high and wishes the old ones long life. | 九月初九，人人登高，祝老人家長壽。
Tao left: Granny always climbed the roof, with her cane and her opinions. | 婆婆每年都爬屋頂，帶著拐杖和意見。
Wen right: The bell tower is higher. But the roof is already climbed. | 鐘樓更高。不過屋頂已經爬上來了。
Dun left: I can carry everyone up the tower. Two trips. | 我能把大家扛上鐘樓。跑兩趟。
Cat right: Also there are chrysanthemums downstairs, and nobody is admiring them. | 樓下還有菊花，沒人去欣賞。
Tao left: Higher still, or a hot cup right here? | 爬得更高，還是就在這喝杯熱的？
narrator dim: From the bell tower they could see three towns, two rivers and the road Granny took. | 從鐘樓上望得到三個鎮、兩條河，和婆婆走過的路。
Tao left: Long life, Granny! Wherever you're standing! | 婆婆長命百歲！不管您站在哪兒！
Wen right: I believe that was heard in all three towns. | 在下相信三個鎮都聽見了。
narrator dim: Chrysanthemum tea steamed in four cups, and one saucer, which the cat declared the finest. | 四杯菊花茶冒著熱氣，外加一碟，貓說那碟最上等。
Cat right: Long life to me, specifically. | 祝本掌櫃長壽。專門祝我。

# Frost comes down, and the persimmons are ripe.
festival 9 question 6 reply 8 end 10 award 3 5
A: Eat persimmons | 吃柿子
B: Cover the herbs | 替香草蓋被
narrator hide: Frost's Descent. The tiles were white by dusk, and the persimmons glowed on the tree. | 霜降。黃昏時瓦上已一片白，柿子在樹上亮得像燈。
Tao left: Eat a persimmon at first frost, and your nose won't run all winter. Granny's rule. | 霜降吃柿子，一冬不流鼻涕。婆婆的規矩。
Wen right: My nose has run for thirty winters. Nobody told me. | 在下的鼻子流了三十個冬天。沒人告訴過我。
Dun left: The herbs on the roof will freeze. | 屋頂的香草會凍壞。
Cat right: The herbs are my bed. Whatever is decided, my bed must not freeze. | 那些香草是本掌櫃的床。不管怎麼決定，床不能凍著。
Tao left: Persimmons, or blankets for the herbs? | 吃柿子，還是替香草蓋被？
narrator dim: The persimmons were soft and cold, and as sweet as the last day of summer. | 柿子又軟又涼，甜得像夏天的最後一天。
Wen right: I feel my nose improving already. | 在下覺得鼻子已經好多了。
narrator dim: They wrapped every pot of herbs in straw, and tucked the cat in last. | 他們用稻草把每盆香草裹好，最後把貓也裹了進去。
Cat right: Adequate. Leave the lantern on. | 尚可。燈別熄。
Dun left: Goodnight, herbs. Goodnight, landlord. | 香草晚安。掌櫃晚安。

# Heavy snow, and the first snowman on the roof.
festival 10 question 6 reply 8 end 10 award 3 5
A: Build a snow cook | 堆雪廚子
B: Sweep the eaves | 掃屋簷
narrator hide: Heavy Snow, said the calendar, and for once the sky agreed with it. | 曆書上寫著大雪，這回老天也同意。
Tao left: Look at it! The whole town's wearing a white hat! | 你們看！整個鎮都戴上了白帽子！
Wen right: And our eaves are wearing a very heavy one. They may not hold it. | 我們的屋簷戴的那頂特別重，怕撐不住。
Dun left: I can sweep. Or build. | 我能掃。也能堆。
Cat right: Snow is cold and wet and everywhere. I am against it. | 雪又冷又濕，還到處都是。本掌櫃反對。
Tao left: Build a snow cook, or sweep the eaves? | 堆個雪廚子，還是去掃屋簷？
narrator dim: They built a snow cook on the ridge, with a ladle and a very determined face. | 他們在屋脊上堆了個雪廚子，拿著勺子，一臉堅決。
Tao left: She looks just like me! She'll guard the roof all winter. | 跟我一模一樣！她會守屋頂一整個冬天。
narrator dim: Dun swept the eaves clean, and the snow fell in a soft heap on Wen. | 大墩把屋簷掃乾淨，雪軟軟地堆了文硯一身。
Wen right: I am now a snow bookkeeper. | 在下現在是雪帳房了。
Tao left: Perfect! Stand still, we'll put a ladle on you. | 太好了！別動，給你插把勺子。

# The longest night: dumplings and sweet rice balls.
festival 11 question 6 reply 8 end 10 award 3 5
A: Roll rice balls | 搓湯圓
B: Fold dumplings | 包餃子
narrator hide: The longest night of the year, and the kitchen chimney was the warmest thing in town. | 一年最長的一夜，廚房煙囪是全鎮最暖的地方。
Tao left: Winter's here properly. Granny said it's bigger than New Year. | 冬至到了。婆婆說冬至大過年。
Wen right: In the north they eat dumplings, so their ears don't freeze. In the south, rice balls. | 北方吃餃子，耳朵才不會凍掉。南方吃湯圓。
Dun left: I like my ears. | 我喜歡我的耳朵。
Cat right: Mine are already perfect. Make whatever is quickest. | 本掌櫃的耳朵已經很完美。做最快的那種。
Tao left: Rice balls or dumplings? We're halfway between north and south! | 湯圓還是餃子？我們正好在南北中間！
narrator dim: They rolled rice balls by the lantern, one pink for every white, round as the moon. | 他們在燈下搓湯圓，一白一粉，圓得像月亮。
Tao left: Eat one and you're a year older. Eat ten and you're Granny! | 吃一顆大一歲。吃十顆就成婆婆了！
narrator dim: They folded dumplings shaped like ears, and counted them, and counted their ears. | 他們包了耳朵形的餃子，數了餃子，也數了耳朵。
Wen right: Everyone has two. The winter has taken nobody's. | 每人兩隻。冬天一隻也沒拿走。
Dun left: Good dumplings. Good ears. | 好餃子。好耳朵。

# Minor Cold: the plum blossom opens in the snow.
festival 12 question 6 reply 9 end 10 award 5 3
A: Paint the plum tree | 畫梅花
B: Bring in the firewood | 搬柴火
narrator hide: Minor Cold. The air was sharp, and one plum branch had flowered over the wall. | 小寒。空氣冷得刺人，牆頭卻有一枝梅花開了。
Wen left: Granny kept a plum chart on the wall. One petal coloured in each day until spring. | 婆婆貼過九九消寒圖，每天塗一瓣梅，塗完就春天。
Tao right: Eighty-one petals! We're behind. We've coloured in none. | 八十一瓣！我們落後了，一瓣都還沒塗。
Dun left: Also, the woodpile is in the yard. Under snow. | 還有，柴堆在院子裡。埋在雪下面。
Cat right: A warm kitchen is a moral matter. I leave it to your consciences. | 廚房暖不暖，是良心問題。本掌櫃交給你們的良心。
Tao right: Paint the chart, or fetch the wood? | 塗梅花圖，還是去搬柴？
narrator dim: They coloured in twenty petals at once to catch up, in four reds, one of them soup. | 他們一口氣塗了二十瓣，用了四種紅，一種是湯。
Wen left: Strictly, that is cheating the winter. | 嚴格說，這是在騙冬天。
Tao right: Winter won't mind. It likes soup too. | 冬天不會介意的。它也愛喝湯。
narrator dim: Dun brought in the whole woodpile in one armful, snow and all, and a surprised sparrow. | 大墩一把抱進整堆柴，連雪帶一隻嚇呆的麻雀。
Cat right: The sparrow may stay. As a guest. Not as lunch. | 麻雀可以留下，當客人，不當午飯。

# The eighth day of the last month: the porridge of eight treasures.
festival 13 question 6 reply 9 end 10 award 5 3
A: Stir the porridge | 攪臘八粥
B: Pickle garlic | 醃臘八蒜
narrator hide: The eighth of the last month. A great pot of eight-treasure porridge had bubbled since noon. | 臘月初八，一大鍋臘八粥從中午就咕嘟咕嘟煮著。
Tao left: Rice, millet, beans, dates, lotus seeds, chestnuts, peanuts... and one secret! | 米、豆、紅棗、蓮子、栗子、花生……還有祕密！
Wen right: I have counted. There are nine treasures. The porridge is over budget. | 在下數過了，有九樣。這鍋粥超支了。
Dun left: Also garlic. In vinegar. For New Year. | 還有大蒜。泡醋。過年吃。
Cat right: The ninth treasure is me. I sat near the pot. | 第九樣寶貝是本掌櫃。本掌櫃坐得離鍋很近。
Tao left: Stir the porridge, or start the garlic? | 攪粥，還是先醃蒜？
narrator dim: They took turns stirring the great pot on the roof stove, and the steam rose like a flag. | 他們輪流攪屋頂爐上的大鍋，蒸氣升起像一面旗。
Wen right: The whole street can smell it. They are queueing already. | 整條街都聞到了，已經有人排隊了。
Tao left: Then bowls for the whole street. That's the secret treasure! | 那就一整條街都有份。這就是祕密寶貝！
narrator dim: They sealed the garlic in jars of vinegar. By New Year it would be green as jade. | 他們把大蒜封進醋罈。到過年就會綠得像玉。
Dun left: Green garlic. Lucky. Also smelly. | 綠蒜。吉利。也很臭。

# The first day of spring, when one bites a radish.
festival 14 question 6 reply 9 end 10 award 5 3
A: Bite the spring | 咬春
B: Open the windows | 開窗迎春
narrator hide: Spring began today, by the calendar. The roof was still cold, but the light stayed longer. | 照曆書，今天立春。屋頂還是冷，但天光留得久了些。
Tao left: Spring pancakes tonight! And a radish each, raw. It's called biting the spring. | 今晚吃春餅！每人還要生啃一根蘿蔔，這叫咬春。
Wen right: I have bitten the radish. The radish has bitten back. | 在下咬了蘿蔔。蘿蔔也回咬了我。
Dun left: The windows are still shut for winter. | 窗戶還封著過冬。
Cat right: Open them and spring comes in. So does the draught. I have views on draughts. | 打開窗，春天會進來，風也會。本掌櫃對風有意見。
Tao left: Bite the spring, or let it in? | 咬春，還是把春天請進來？
narrator dim: Tao rolled pancakes round shredded radish and sprouts, and everyone bit at the same moment. | 阿桃用春餅捲蘿蔔絲和豆芽，大家同時咬下去。
Wen right: It tastes green. I did not know a taste could be green. | 吃起來是綠色的。原來味道也能是綠的。
Tao left: That's spring! You've got it in your mouth now. Don't let it out. | 這就是春天！你嘴裡含著了，別讓它跑掉。
narrator dim: They opened every window in the inn, and the rooms breathed out a whole winter at once. | 他們把店裡的窗全打開，房間一口氣吐出了整個冬天。
Cat right: There. I feel the spring, and I disapprove of it, warmly. | 好了。本掌櫃感覺到了春天，並溫和地表示不滿。

# The first full moon of the year: lanterns and sweet rice balls.
festival 15 question 6 reply 8 end 10 award 3 5
A: Hang the lanterns | 掛燈籠
B: Make riddle lanterns | 做燈謎
narrator hide: The first full moon of the year, and the whole town was hanging out its lanterns. | 新年第一個月圓，整個鎮都掛出了燈籠。
Tao left: The Lantern Festival! Every house lights up so the new year can find its way in. | 元宵節！家家點燈，新年才找得到路進門。
Wen right: We own thirty lanterns. We have hooks for eleven. | 本店有三十盞燈籠。掛鉤只有十一個。
Dun left: I can hold some. | 我可以手裡提幾盞。
Cat right: Also, the street has riddles on its lanterns, and ours have none. People will talk. | 街上的燈都掛了謎，我們的沒有。人家會說閒話。
Tao left: Light them all, or write riddles first? | 全點上，還是先寫謎？
narrator dim: Thirty lanterns went up, eleven on hooks and nineteen on Dun. | 三十盞燈籠：十一盞掛鉤上，十九盞掛大墩身上。
Dun left: I am a lantern tree. | 我是一棵燈籠樹。
narrator dim: Wen wrote riddles on the lanterns, and the whole street climbed the ladder to guess them. | 文硯在燈上寫謎，整條街的人都爬梯子上來猜。
Wen right: "What is round, sweet, and full of the new year?" Nobody has guessed. | 「圓圓甜甜，一肚子新年。」還沒人猜中。
Tao left: Rice balls! And everyone who guesses gets a bowl. | 湯圓！猜中的人都有一碗。

# The insects wake with the first thunder of spring.
festival 16 question 6 reply 8 end 10 award 3 5
A: Listen for thunder | 聽春雷
B: Sweep out the bugs | 掃蟲子
narrator hide: The Waking of Insects. Far off, over the hills, there was a roll of thunder. | 驚蟄。遠遠的山那頭，滾過一陣雷聲。
Wen left: They say the first spring thunder wakes every creature that slept through winter. | 據說第一聲春雷，會吵醒所有冬眠的東西。
Tao right: Like Dun in the mornings! | 就像早上的大墩！
Dun left: I heard it. I am awake. | 我聽見了。我醒著。
Cat right: The beetles under the stairs also heard it. They are having a meeting. | 樓梯下的甲蟲也聽見了。牠們正在開會。
Tao right: Stay up here for more thunder, or chase the beetles out? | 留在這聽雷，還是去把甲蟲請出去？
narrator dim: They lay on the tiles and waited. The thunder came again, and the town's frogs answered it. | 他們躺在瓦上等。雷又響了，全鎮的青蛙都應了一聲。
Tao right: Spring's fully awake now. The frogs said so. | 春天完全醒了。青蛙說的。
narrator dim: Tao swept out the beetles with a broom, and Wen showed them the door very politely. | 阿桃拿掃帚掃甲蟲，文硯很客氣地替牠們開門。
Wen left: Good evening. Please come back as butterflies. | 晚安。下次請變成蝴蝶再來。
Cat right: The meeting is adjourned. I shall take the minutes. | 散會。會議紀錄由本掌櫃來寫。

# Clear and bright: kites, and green dumplings.
festival 17 question 6 reply 9 end 10 award 5 3
A: Fly kites | 放風箏
B: Make green dumplings | 做青團
narrator hide: Clear and Bright. The wind was just right, and every roof in town had a kite on it. | 清明。風剛剛好，全鎮的屋頂上都有風箏。
Tao left: Today we remember everyone who came before. Granny would say, with something to eat. | 今天要紀念先人。婆婆會說，要有吃的。
Wen right: My grandfather was a terrible cook. I remember him fondly, and with antacids. | 在下的祖父廚藝極差。在下懷念他，也懷念胃藥。
Dun left: Kites, or green dumplings? | 放風箏，還是做青團？
Cat right: Kites are flown for the ancestors. Dumplings are eaten for them. I favour the second. | 風箏為先人放，青團替先人吃。本掌櫃支持後者。
Tao left: What do we do first? | 我們先做哪個？
narrator dim: Their kite was a goose. Dun flew it bravely, as far away from himself as possible. | 他們的風箏是隻鵝。大墩勇敢地放它，越遠越好。
Dun left: Go far, goose. Higher. Higher. | 飛遠點，鵝。再高點。再高點。
Tao right: Look, it's higher than the bell tower. Granny, wave! | 看，比鐘樓還高。婆婆，揮揮手！
narrator dim: The dumplings came out of the steamer bright green, with sweet bean in the middle. | 青團出籠，綠得發亮，裡面包著甜豆沙。
Wen right: I shall eat one for Grandfather. He would have burnt it. | 在下替祖父吃一個。換他做，一定烤焦。

# Grain Rain: the last spring rain, and the first tea.
festival 18 question 6 reply 9 end 10 award 5 3
A: Taste the new tea | 嘗新茶
B: Catch the rain | 接雨水
narrator hide: Grain Rain. A soft rain came and went, and the first tea of the year arrived by cart. | 穀雨。細雨來了又走，今年第一批新茶坐著車到了。
Tao left: Grain Rain tea! Picked today, they say, and it's good for the eyes. | 穀雨茶！說是今天採的，喝了明目。
Wen right: Good for the eyes. Then I shall finally see my own accounts clearly. | 明目。那在下終於能看清自己的帳了。
Dun left: The rain is good for the garden too. We could catch it. | 雨水對菜園也好。我們可以接。
Cat right: Rain, I see from the eaves. Tea, I see from a saucer. Choose accordingly. | 雨，本掌櫃在簷下看。茶，在碟子裡看。你們看著辦。
Tao left: Taste the new tea, or catch the rain for the garden? | 嘗新茶，還是替菜園接雨水？
narrator dim: Tao poured the new tea, and it was the colour of spring leaves with the light through them. | 阿桃斟了新茶，顏色像陽光穿過的嫩葉。
Wen right: I can see my accounts. They are worse than I thought. | 在下看清帳本了。比想像的還糟。
Tao left: Have another cup. Then you'll see it's all fine. | 再喝一杯。就會看出一切都好。
narrator dim: They set out every bowl on the roof, and the last spring rain filled them to the brim. | 他們把碗都擺上屋頂，最後一場春雨把碗裝滿。
Dun left: The beans will be happy. | 豆子會很高興。
